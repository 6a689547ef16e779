// The sample register: one record of every type, in the prescribed order,
// with the values of the demonstration program's record buttons, except three
// that the writers reject (P2's tax situation, F2's delegating CNPJ and G2's
// date written without separators), each replaced and commented. The sample
// establishment (CNPJ 48261375000131, state registration 1104562378015), the
// software house, the application, the CPFs and the authenticated file are
// this tool's own demonstration data.
#include "engine/fields.h"
#include "generate.h"
#include "records/record_index.h"
#include "reference.h"

namespace zeltra::tool {

std::string_view sampleRecords() {
  return R"(# Registro de exemplo do zeltra: um registro de cada tipo, na ordem dos blocos
# A, D, E, P, R, C, N, T, F, M, L, G, B e U. Uma linha por registro: o código e
# os campos separados por "|". Os registros de encerramento (x9) levam só o CNPJ
# e a inscrição estadual: a biblioteca conta os registros do bloco.

A2|31/08/2016|Dinheiro|1|10000

D1|48261375000131|1104562378015|123546|Razao Social
D2|48261375000131|123456|X|Tipo|Marca|Modelo|001|003|28/08/2011|Título|1000|100001|125|Cliente|38162495746
D3|001|28/08/2011|005|13251456|Descricao|12000|Un|10|2|0|8|T0000|N
D9|48261375000131|1104562378015

E1|48261375000131|1104562378015|12355840|Razao Social
E2|48261375000131|12345678|Descricao|Un|+|12,000
E3|123|1|123|Fabricante|ECF-1000|31/08/2016|14:20:00
E9|48261375000131|1104562378015

P1|48261375000131|1104562378015|12355840|Razao Social
# Situação tributária "T": os códigos válidos são I, N, F, T e S ("0" seria recusado).
P2|48261375000131|12345678|Descricao|Un|T|P|T|12|1500
P9|48261375000131|1104562378015

R01|1235|X|Tipo|Marca|Modelo|300|28/08/2011|15:35:22|003|48261375000131|1104562378015|48261375000131|1235484|5984584|Casa de Software Exemplo Ltda|Zeltra Caixa|100|0255|28/08/2011|28/08/2011|100
R02|1325|X|Modelo|01|003|004|005|28/08/2011|28/08/2011|12:00:00|1520|Z
R03|123584|X|Modelo|22|012554|T0125|1230
R04|023|X|Modelo|01|002|003|28/08/2011|1000|5|P|5|P|5|S|10|D|Nome|48261375000131
R05|001|X|Modelo|01|002|003|004|123|Descricao|10|Un|1000|500|000|9500|T0005|S|0|0|0|A|T|2|2
R06|001|Z|Modelo|01|002|003|005|006|T0|28/08/2011|12:00:00
R07|001|1|Modelo|002|003|004|005|Descricao|9500|N|000

C1|48261375000131|1104562378015|1235687|RAZAO SOCIAL
C2|48261375000131|123584586|01|02|03|Tipo Combustível|28/08/2011|12:00:00|120|180|Status|0001|28/08/2011|15:00:05|0125|025848|1525
C9|48261375000131|1104562378015

N1|48261375000131|1104562378015|1235687|RAZAO SOCIAL
N2|12548|Zeltra Caixa|300
N3|ZeltraCaixa.exe|60f0df6169c7213f790f653e1931bc52
N9|48261375000131|1104562378015

T1|48261375000131|1104562378015|12355840|Razao Social
T2|48261375000131|15/01/2012|12|001|001|125|12281258|015|1405|1200|0700|1200|2200|800|1000
T9|48261375000131|1104562378015

F1|48261375000131|1104562378015|1235687|RAZAO SOCIAL
# O CNPJ do órgão de delegação tem de ser válido ("123456789" seria recusado).
F2|27184936000176|48261375000131|123458|1259847|Descricao|14/01/2012|1200|3254
F3|12358488954|021|ECF-1000|001|0125|125|1236|18957|1269|1258|158|58
F9|48261375000131|1104562378015

M1|48261375000131|1104562378015|1235687|RAZAO SOCIAL
M2|48261375000131|1104562378015|1234568|56984775884|1|12589|Fabricante|ECF-1000|001|125|3985|25/01/2021|142536|025|036|123456|001|005|125|26/01/2012|080500|12|15|A|125|125|1200|500|1000|6900|1|1250|Nome|1369858|258|Razao Social
M9|48261375000131|1104562378015

L1|48261375000131|1104562378015|1235687|RAZAO SOCIAL
L2|48261375000131|1104562378015|1234568|56984775884|1|12589|Fabricante|ECF-1000|001|125|3985|1258|25/01/2021|142536|025|036|123456|001|005|125|26/01/2012|080500|258|15|A|125|1200|500|1000|6900|1|1250|Nome|1369858|258|Razao Social
L9|48261375000131|1104562378015

G1|48261375000131|1104562378015|1235687|RAZAO SOCIAL
# A data da cabine vai com barras: "05012012", sem elas, seria recusada.
G2|48261375000131|12365847|1|125|Fabricante|ECF-1000|12|05/01/2012|001|123|698|285|1200|1400|1600|1800|2000|2200|2400|2600|2800|3000|3200|20
G9|48261375000131|1104562378015

B1|48261375000131|1104562378015|1235687|RAZAO SOCIAL
B2|48261375000131|123|456|21/01/2012|141200|Motivo|123456789|74621583964|0123|3214|120|130
B9|48261375000131|1104562378015

U1|48261375000131|1104562378015|123546|Razao Social
)";
}

std::string recordTemplates(std::string_view onlyCode) {
  std::string text;
  forEachLine(sampleRecords(), [&](std::size_t, std::string_view line) {
    const std::string_view code = zg::trimControls(line.substr(0, line.find('|')));
    const zg::RecordLayout* layout = line.starts_with('#') ? nullptr : zg::findRecordLayout(code);
    if (!onlyCode.empty()) {
      if (code == onlyCode && layout != nullptr) (text += inputTemplateComment(*layout)) += std::string(line) + "\n";
      return;
    }
    if (layout != nullptr) text += inputTemplateComment(*layout);
    (text += line) += '\n';
  });
  return text;
}

}  // namespace zeltra::tool
