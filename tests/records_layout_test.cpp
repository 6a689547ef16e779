// Where every field of the records of block R and of the segment blocks lands
// in the line, and how each is described in the record's account. The
// positions, line lengths, description widths and descriptions below are those
// of the documented layouts; every field gets a distinct marker value and is
// read back by position.
#include <map>

#include "record_writers.h"

namespace zt {
namespace {

// One row of a layout table: a field's number, its span in the line, its kind and the exact
// description the account must show for it.
struct FieldSpec {
  int number;  // the field's number in the documented layout (block R counts from 02)
  int first;   // positions, from 1
  // Inclusive end position, so the field's width is last - first + 1; for example, 4 and 23 give
  // 20 characters.
  int last;
  char kind;  // 'A' alphanumeric, 'N' numeric, 'D' date
  // Compared character for character with the account, after padding to the record's
  // descriptionWidth, so accents and spacing here must match what the writer prints.
  std::string description;
};

// Fields 02 to 22 of R01 run from position 4, just after the three-character code, to 310, which
// is the line length its RecordSpec declares.
const std::vector<FieldSpec> kFieldsR01 = {
    {2, 4, 23, 'A', "Número de fabricação do ECF"_cp},
    {3, 24, 24, 'A', "Letra indicativa de MF adicional"_cp},
    {4, 25, 31, 'A', "Tipo de ECF"_cp},
    {5, 32, 51, 'A', "Marca do ECF"_cp},
    {6, 52, 71, 'A', "Modelo do ECF"_cp},
    {7, 72, 81, 'A', "Versão atual do Software Básico do ECF gravada na MF"_cp},
    {8, 82, 89, 'D', "Data de instalação da versão atual do Software Básico gravada na Memória Fiscal do ECF"_cp},
    {9, 90, 95, 'N', "Horário de instalação da versão atual do Software Básico gravada na Memória Fiscal do ECF"_cp},
    {10, 96, 98, 'A', "Nº de ordem seqüencial do ECF no estabelecimento usuário"_cp},
    {11, 99, 112, 'N', "CNPJ do estabelecimento usuário do ECF"_cp},
    {12, 113, 126, 'A', "Inscrição Estadual do estabelecimento usuário"_cp},
    {13, 127, 140, 'N', "CNPJ da empresa desenvolvedora do ZEL-TRA"_cp},
    {14, 141, 154, 'N', "Inscrição Estadual da empresa desenvolvedora do ZEL-TRA, se houver"_cp},
    {15, 155, 168, 'N', "Inscrição Municipal da empresa desenvolvedora do ZEL-TRA, se houver"_cp},
    {16, 169, 208, 'A', "Denominação da empresa desenvolvedora do ZEL-TRA"_cp},
    {17, 209, 248, 'A', "Nome Comercial do ZEL-TRA"_cp},
    {18, 249, 258, 'A', "Versão atual do ZEL-TRA"_cp},
    {19, 259, 290, 'A', "Código MD-5 da lista de arquivos autenticados"_cp},
    {20, 291, 298, 'D', "Data do início do período informado no arquivo"_cp},
    {21, 299, 306, 'D', "Data do fim do período informado no arquivo"_cp},
    {22, 307, 310, 'A', "Versão da Especificação de Requisitos do ZEL-TRA"_cp},
};
// R02 fields 02 to 13 cover positions 4 to 101. Field 13 is a single alphanumeric character and is
// the last field, so the layout test makes it one character too long.
const std::vector<FieldSpec> kFieldsR02 = {
    {2, 4, 23, 'A', "Nº de fabricação do ECF"_cp},
    {3, 24, 24, 'A', "Letra indicativa de MF adicional"_cp},
    {4, 25, 44, 'A', "Modelo do ECF"_cp},
    {5, 45, 46, 'N', "Nº de ordem do usuário do ECF relativo à respectiva Redução Z"_cp},
    {6, 47, 52, 'N', "Nº do Contador de Redução Z relativo à respectiva redução"_cp},
    {7, 53, 58, 'N', "Nº do Contador de Ordem de Operação relativo à respectiva Redução Z"_cp},
    {8, 59, 64, 'N', "Nº do Contador de Reinício de Operação relativo à respectiva Redução Z"_cp},
    {9, 65, 72, 'D', "Data das operações relativas à respectiva Redução Z"_cp},
    {10, 73, 80, 'D', "Data de emissão da Redução Z"_cp},
    {11, 81, 86, 'N', "Hora de emissão da Redução Z"_cp},
    {12, 87, 100, 'N',
     "Valor acumulado neste totalizador relativo à respectiva Redução Z, com duas casas decimais."_cp},
    {13, 101, 101, 'A',
     "Parâmetro do ECF para incidência de desconto sobre itens sujeitos ao ISSQN conforme item 7.2.1.4"_cp},
};
// R03 is the shortest record here: code plus seven fields ending at 72.
const std::vector<FieldSpec> kFieldsR03 = {
    {2, 4, 23, 'A', "Nº de fabricação do ECF"_cp},
    {3, 24, 24, 'A', "Letra indicativa de MF adicional"_cp},
    {4, 25, 44, 'A', "Modelo do ECF"_cp},
    {5, 45, 46, 'N', "Nº de ordem do usuário do ECF"_cp},
    {6, 47, 52, 'N', "Nº do Contador de Redução Z relativo à respectiva redução"_cp},
    {7, 53, 59, 'A', "Código do totalizador conforme tabela abaixo"_cp},
    {8, 60, 72, 'N', "Valor acumulado no totalizador, relativo à respectiva Redução Z, com duas casas decimais."_cp},
};
// R04 fields 02 to 19 end at 191. Its one-character indicator fields 11, 13, 15 and 17 get checked
// values in records() instead of generated markers.
const std::vector<FieldSpec> kFieldsR04 = {
    {2, 4, 23, 'A', "Nº de fabricação do ECF"_cp},
    {3, 24, 24, 'A', "Letra indicativa de MF adicional"_cp},
    {4, 25, 44, 'A', "Modelo do ECF"_cp},
    {5, 45, 46, 'N', "Nº de ordem do usuário do ECF"_cp},
    {6, 47, 52, 'N', "Nº do contador do respectivo documento emitido"_cp},
    {7, 53, 58, 'N', "Nº do COO relativo ao respectivo documento"_cp},
    {8, 59, 66, 'D', "Data de início da emissão do documento impressa no cabeçalho do documento"_cp},
    {9, 67, 80, 'N', "Valor total do documento, com duas casas decimais."_cp},
    {10, 81, 93, 'N',
     "Valor do desconto ou Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais."_cp},
    {11, 94, 94, 'A', "Informar V para valor monetário ou P para percentual"_cp},
    {12, 95, 107, 'N',
     "Valor do acréscimo ou Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais."_cp},
    {13, 108, 108, 'A', "Informar V para valor monetário ou P para percentual"_cp},
    {14, 109, 122, 'N', "Valor total do Cupom Fiscal após desconto/acréscimo, com duas casas decimais."_cp},
    {15, 123, 123, 'A', "Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o cancelamento do documento."_cp},
    {16, 124, 136, 'N', "Valor do cancelamento de acréscimo no subtotal"_cp},
    {17, 137, 137, 'A',
     "Indicador de ordem de aplicação de desconto/acréscimo em Subtotal. \"D\" ou \"A\" caso tenha ocorrido primeiro desconto ou acréscimo, respectivamente"_cp},
    {18, 138, 177, 'A', "Nome do Cliente"_cp},
    {19, 178, 191, 'N', "CPF ou CNPJ do adquirente"_cp},
};
// R05 field 10 is the widest field in block R, 100 characters from 76 to 175. The marker loop
// therefore cycles its filler letters a to z several times.
const std::vector<FieldSpec> kFieldsR05 = {
    {2, 4, 23, 'A', "Número de fabricação do ECF"_cp},
    {3, 24, 24, 'A', "Letra indicativa de MF adicional"_cp},
    {4, 25, 44, 'A', "Modelo do ECF"_cp},
    {5, 45, 46, 'N', "Número de ordem do usuário do ECF"_cp},
    {6, 47, 52, 'N', "Número do COO relativo ao respectivo documento"_cp},
    {7, 53, 58, 'N', "Número do contador do respectivo documento emitido"_cp},
    {8, 59, 61, 'N', "Número do item registrado no documento"_cp},
    {9, 62, 75, 'A', "Código do produto ou serviço registrado no documento."_cp},
    {10, 76, 175, 'A', "Descrição do produto ou serviço constante no Cupom Fiscal"_cp},
    {11, 176, 182, 'N', "Quantidade comercializada, sem a separação das casas decimais"_cp},
    {12, 183, 185, 'A', "Unidade de medida"_cp},
    {13, 186, 193, 'N', "Valor unitário do produto ou serviço, sem a separação das casas decimais."_cp},
    {14, 194, 201, 'N', "Valor do desconto incidente sobre o valor do item, com duas casas decimais."_cp},
    {15, 202, 209, 'N', "Valor do acréscimo incidente sobre o valor do item, com duas casas decimais."_cp},
    {16, 210, 223, 'N', "Valor total líquido do item, com duas casas decimais."_cp},
    {17, 224, 230, 'A', "Código do totalizador relativo ao produto ou serviço conforme tabela abaixo."_cp},
    {18, 231, 231, 'A',
     "Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o cancelamento total do item no documento. Informar \"P\" quando ocorrer o cancelamento parcial do item."_cp},
    {19, 232, 238, 'N',
     "Quantidade cancelada, no caso de cancelamento parcial de item, sem a separação das casas decimais."_cp},
    {20, 239, 251, 'N', "Valor cancelado, no caso de cancelamento parcial de item."_cp},
    {21, 252, 264, 'N', "Valor do cancelamento de acréscimo no item"_cp},
    {22, 265, 265, 'A',
     "Indicador de Arredondamento ou Truncamento relativo à regra de cálculo do valor total líquido do item, sendo T para truncamento ou A para arredondamento"_cp},
    {23, 266, 266, 'A',
     "Indicador de Produção Própria ou de Terceiro relativo à mercadoria, sendo P para mercadoria de produção própria ou T para mercadoria produzida por terceiros"_cp},
    {24, 267, 267, 'N', "Parâmetro de número de casas decimais da quantidade"_cp},
    {25, 268, 268, 'N', "Parâmetro de número de casas decimais de valor unitário"_cp},
};
// R06 fields 02 to 12 end at 84. Its last field is a numeric time, so the over-length character
// appended by the layout test is a digit.
const std::vector<FieldSpec> kFieldsR06 = {
    {2, 4, 23, 'A', "Número de fabricação do ECF"_cp},
    {3, 24, 24, 'A', "Letra indicativa de MF adicional"_cp},
    {4, 25, 44, 'A', "Modelo do ECF"_cp},
    {5, 45, 46, 'N', "Número de ordem do usuário do ECF"_cp},
    {6, 47, 52, 'N', "Número do COO relativo ao respectivo documento"_cp},
    {7, 53, 58, 'N', "Número do GNF relativo ao respectivo documento, quando houver"_cp},
    {8, 59, 64, 'N', "Número do GRG relativo ao respectivo documento (vide item 7.6.1.2)"_cp},
    {9, 65, 68, 'N', "Número do CDC relativo ao respectivo documento (vide item 7.6.1.3)"_cp},
    {10, 69, 70, 'A', "Símbolo referente à denominação do documento fiscal, conforme tabela abaixo"_cp},
    {11, 71, 78, 'D', "Data final de emissão (impressa no rodapé do documento)"_cp},
    {12, 79, 84, 'N', "Hora final de emissão (impressa no rodapé do documento)"_cp},
};
// R07 field 11 takes the checked value "S"; the remaining fields get generated markers.
const std::vector<FieldSpec> kFieldsR07 = {
    {2, 4, 23, 'A', "Número de fabricação do ECF"_cp},
    {3, 24, 24, 'A', "Letra indicativa de MF adicional"_cp},
    {4, 25, 44, 'A', "Modelo do ECF"_cp},
    {5, 45, 46, 'N', "Número de ordem do usuário do ECF"_cp},
    {6, 47, 52, 'N', "Número do COO relativo ao respectivo Cupom Fiscal ou Comprovante Não Fiscal"_cp},
    {7, 53, 58, 'N', "Número do Contador de Cupom Fiscal relativo ao respectivo Cupom Fiscal emitido"_cp},
    {8, 59, 64, 'N', "Número do Contador Geral Não Fiscal relativo ao respectivo Comprovante Não Fiscal emitido"_cp},
    {9, 65, 79, 'A', "Descrição do totalizador parcial de meio de pagamento"_cp},
    {10, 80, 92, 'N', "Valor do pagamento efetuado, com duas casas decimais"_cp},
    {11, 93, 93, 'A',
     "Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o estorno do pagamento, ou P para estorno parcial do pagamento"_cp},
    {12, 94, 106, 'N', "Valor do estorno efetuado, com duas casas decimais"_cp},
};
// Segment records number their fields from 01 and start at position 3, after a two-character code;
// C2 ends at 166.
const std::vector<FieldSpec> kFieldsC2 = {
    {1, 3, 16, 'N', "CNPJ do estabelecimento usuário do ZEL-TRA"_cp},
    {2, 17, 31, 'A', "Identificador do abastecimento (chave)"_cp},
    {3, 32, 34, 'A', "Nº do Tanque onde estava armazenado o combustível abastecido"_cp},
    {4, 35, 37, 'A', "Nº da Bomba abastecida pelo Tanque informado no campo 03"_cp},
    {5, 38, 40, 'A', "Nº do Bico de Abastecimento da Bomba informada no campo 04"_cp},
    {6, 41, 60, 'A', "Tipo do Combustível abastecido pela Bomba/Bico informados nos campos 04 e 05"_cp},
    {7, 61, 68, 'D',
     "Data em que foi concluído ou capturado o abastecimento, obtida do equipamento concentrador, se possível, ou do relógio do PC, no formato aaaammdd"_cp},
    {8, 69, 74, 'N',
     "Hora em que foi concluído ou capturado o abastecimento, obtida do equipamento concentrador, se possível, ou do relógio do PC, no formato hhmms"_cp},
    {9, 75, 89, 'N',
     "Valor do Encerrante capturado da bomba/bico informados nos campos 04 e 05, ao iniciar o abastecimento."_cp},
    {10, 90, 104, 'N',
     "Valor do Encerrante capturado da bomba/bico informados nos campos 04 e 05, ao finalizar o abastecimento."_cp},
    {11, 105, 114, 'A',
     "Status atribuído ao registro do abastecimento capturado da bomba conforme descrito na alínea \"a\" do item 1 do Requisito XXXV"_cp},
    {12, 115, 134, 'A',
     "Número de fabricação do ECF que emitiu o Cupom Fiscal relativo ao respectivo abastecimento"_cp},
    {13, 135, 142, 'D',
     "Data do movimento impressa no cabeçalho do Cupom Fiscal relativo ao respectivo abastecimento, no formato aaaammdd"_cp},
    {14, 143, 148, 'N',
     "Hora do movimento impressa no cabeçalho do Cupom Fiscal relativo ao respectivo abastecimento, no formato hhmmss"_cp},
    {15, 149, 154, 'N', "COO (Contador de Ordem de Operação) do Cupom Fiscal relativo ao respectivo abastecimento"_cp},
    {16, 155, 160, 'N',
     "Número da Nota Fiscal emitida manualmente ou por PED no caso previsto nas alíneas \"b\" e \"c\" do item 1 do Requisito XVII, relativa ao respectivo abastecimento"_cp},
    {17, 161, 166, 'N',
     "Volume de combustível registrado no Cupom Fiscal ou Nota Fiscal relativos ao respectivo abastecimento, armazenado em Banco de Dados conforme descrito no item 2 doRequisito XXXII. (valor com 3 casas decimais sem separação das casas decimais)"_cp},
};
// B2 fields 01 to 12 end at 171. Field 01 is checked against kCnpj like the other segment records
// that open with a CNPJ.
const std::vector<FieldSpec> kFieldsB2 = {
    {1, 3, 16, 'N', "CNPJ do estabelecimento usuário do ZEL-TRA"_cp},
    {2, 17, 19, 'A', "Número da bomba que sofreu a substituição da placa"_cp},
    {3, 20, 22, 'A', "Número da bico da bomba que sofreu a substituição da placa"_cp},
    {4, 23, 30, 'D', "Data de realização da substituição da placa, no formato aaaammdd"_cp},
    {5, 31, 36, 'N', "Horário de realização da substituição da placa, no formato hhmmss"_cp},
    {6, 37, 86, 'A', "Motivo da substituição da placa"_cp},
    {7, 87, 100, 'N', "CNPJ da empresa que realizou a substituição da placa"_cp},
    {8, 101, 111, 'N', "CPF do técnico que realizou a substituição da placa"_cp},
    {9, 112, 126, 'A', "Número do (s) lacre (s) removido (s) da bomba para a realização da substituição da placa"_cp},
    {10, 127, 141, 'A', "Número do (s) lacre (s) aplicado (s) na bomba após a realização da substituição da placa"_cp},
    {11, 142, 156, 'N', "Valor do encerrante imediatamente antes da substituição da placa"_cp},
    {12, 157, 171, 'N', "Valor do encerrante imediatamente após a substituição da placa"_cp},
};
// T2 fields 01 to 15 end at 147, with date field 02 written as yyyymmdd in the line.
const std::vector<FieldSpec> kFieldsT2 = {
    {1, 3, 16, 'N', "CNPJ do estabelecimento usuário do ZEL-TRA"_cp},
    {2, 17, 24, 'D', "Data a que se refere o movimento informado"_cp},
    {3, 25, 34, 'A', "Tipo do documento a que se refere o movimento informado, conforme item 7.2.1.3"_cp},
    {4, 35, 36, 'A', "Série do bilhete de passagem, no caso deste tipo de documento"_cp},
    {5, 37, 42, 'N',
     "Nº do primeiro bilhete de passagem emitido no dia informado no campo 03, no caso deste tipo de documento"_cp},
    {6, 43, 48, 'N',
     "Nº do último bilhete de passagem emitido no dia informado no campo 03, no caso deste tipo de documento"_cp},
    {7, 49, 68, 'A', "Número de fabricação do ECF, no caso de documento emitido por este equipamento"_cp},
    {8, 69, 74, 'N',
     "Nº do Contador de Redução Z relativo ao documento Redução Z emitido pelo ECF informado no campo 08 no dia informado no campo 03"_cp},
    {9, 75, 78, 'A', "CFOP relativo ao movimento informado"_cp},
    {10, 79, 91, 'N', "Valor contábil do movimento informado, com duas casas decimais"_cp},
    {11, 92, 104, 'N', "Base de Cálculo relativa ao movimento informado, com duas casas decimais"_cp},
    {12, 105, 108, 'N', "Alíquota do ICMS incidente sobre o movimento informado"_cp},
    {13, 109, 121, 'N', "Valor do ICMS incidente sobre o movimento informado, com duas casas decimais"_cp},
    {14, 122, 134, 'N',
     "Valor das prestações isentas do ICMS relativas ao movimento informado, com duas casas decimais"_cp},
    {15, 135, 147, 'N',
     "Valor de outras situações tributárias relativas ao movimento informado, com duas casas decimais"_cp},
};
// F2 opens with two CNPJ fields that take different checked values (kOtherCnpj, then kCnpj), so
// the two values stay apart when read back.
const std::vector<FieldSpec> kFieldsF2 = {
    {1, 3, 16, 'N', "Número do CNPJ do órgão de delegação do transporte"_cp},
    {2, 17, 30, 'N', "Número do CNPJ da empresa do serviço de transporte"_cp},
    {3, 31, 50, 'N', "Código do local de emissão do manifesto fiscal de viagem, conforme item 7.2.1.3"_cp},
    {4, 51, 58, 'N', "Número de identificação do registro da linha"_cp},
    {5, 59, 138, 'A', "Descrição da linha, identificando o itinerário"_cp},
    {6, 139, 146, 'D', "Data previsto de partida da viagem previsto na venda."_cp},
    {7, 147, 152, 'N', "Horário previsto de partida da viagem previsto na venda."_cp},
    {8, 153, 154, 'N', "Código do tipo de viagem, conforme item 7.2.1.5."_cp},
};
// F3 has no checked values; every field, including the numeric ones, gets a generated marker.
const std::vector<FieldSpec> kFieldsF3 = {
    {1, 3, 22, 'A', "Número de fabricação do ECF"_cp},
    {2, 23, 23, 'A', "Letra indicativa de MF adicional"_cp},
    {3, 24, 43, 'A', "Modelo do ECF"_cp},
    {4, 44, 45, 'N', "Número de ordem do usuário do ECF"_cp},
    {5, 46, 51, 'N', "Número do contador Contador de Cupom Fiscal"_cp},
    {6, 52, 57, 'N', "Contador de Ordem de Operação do documento onde o DAV foi impresso pelo ECF"_cp},
    {7, 58, 77, 'N', "Código do ponto de origem da prestação do serviço, conforme item 7.2.1.3"_cp},
    {8, 78, 97, 'N', "Código do ponto de destino da prestação do serviço, conforme item 7.2.1.3"_cp},
    {9, 98, 111, 'N', "Valor total do documento, com duas casas decimais."_cp},
    {10, 112, 112, 'A', "Código da situação tributária, conforme item 7.3.1.3"_cp},
    {11, 113, 114, 'N', "Código do tipo de serviço vendido, conforme item 7.3.1.4"_cp},
    {12, 115, 116, 'N', "Número da poltrona vendida."_cp},
};
// M2 ends at 390. Its numbering and order match L2 up to field 9, after which the two layouts
// diverge and L2 ends two positions later at 392.
const std::vector<FieldSpec> kFieldsM2 = {
    {1, 3, 16, 'N', "Nº do CNPJ da matriz da empresa do serviço de transporte"_cp},
    {2, 17, 30, 'A', "IE da empresa do serviço de transporte"_cp},
    {3, 31, 44, 'A', "IM da empresa do serviço de transporte"_cp},
    {4, 45, 64, 'A', "Nº de fabricação do ECF"_cp},
    {5, 65, 65, 'A', "Letra indicativa de MF adicional"_cp},
    {6, 66, 72, 'A', "Tipo do ECF"_cp},
    {7, 73, 92, 'A', "Marca do ECF"_cp},
    {8, 93, 112, 'A', "Modelo do ECF"_cp},
    {9, 113, 114, 'N', "Nº de ordem do usuário do ECF"_cp},
    {10, 115, 120, 'N', "Nº do Contador de Cupom Fiscal"_cp},
    {11, 121, 126, 'N', "Contador de Ordem de Operação do documento onde o DAV foi impresso pelo ECF"_cp},
    {12, 127, 134, 'D', "Data de emissão do bilhete de passagem"_cp},
    {13, 135, 140, 'N', "Hora de emissão do bilhete de passagem"_cp},
    {14, 141, 142, 'N', "Código da modalidade do transporte"_cp},
    {15, 143, 144, 'N', "Código da categoria do transporte"_cp},
    {16, 145, 152, 'A', "Número de identificação do registro da linha"_cp},
    {17, 153, 172, 'A', "Código do ponto de origem da prestação do serviço, conforme item 7.2.1.6"_cp},
    {18, 173, 192, 'A', "Código do ponto de destino da prestação do serviço, conforme item 7.2.1.6"_cp},
    {19, 193, 194, 'N', "Tipo do serviço vendido, conforme item 7.2.1.7"_cp},
    {20, 195, 202, 'D', "Data prevista da viagem"_cp},
    {21, 203, 208, 'N', "Hora prevista da viagem"_cp},
    {22, 209, 210, 'N', "Tipo de viagem"_cp},
    {23, 211, 217, 'N', "Número da poltrona"_cp},
    {24, 218, 232, 'A', "Plataforma de Embarque"_cp},
    {25, 233, 234, 'N', "Código do motivo do desconto na tarifa, conforme item 7.2.1.8"_cp},
    {26, 235, 242, 'N', "Valor da tarifa"_cp},
    {27, 243, 246, 'N', "Alíquota do ICMS"_cp},
    {28, 247, 254, 'N', "Valor do pedágio, com duas casas decimais."_cp},
    {29, 255, 262, 'N', "Valor da taxa de embarque, com duas casas decimais."_cp},
    {30, 263, 270, 'N', "Valor total, com duas casas decimais."_cp},
    {31, 271, 272, 'N', "Forma de pagamento, conforme item 7.2.1.9"_cp},
    {32, 273, 280, 'N', "Valor pago, com duas casas decimais."_cp},
    {33, 281, 330, 'A', "Nome do Passageiro"_cp},
    {34, 331, 350, 'A', "Número de documento de identificação de fé pública com foto do passageiro"_cp},
    {35, 351, 360, 'A', "Número do Serviço de Atendimento ao Cliente (SAC) da empresa do serviço de transporte"_cp},
    {36, 361, 390, 'N', "Razão social da agência emissora do bilhete de passagem"_cp},
};
// L2 has the same 36 fields as M2 in number but different counters from field 10 on, and every
// later field sits further along in the line.
const std::vector<FieldSpec> kFieldsL2 = {
    {1, 3, 16, 'N', "Nº do CNPJ da matriz da empresa do serviço de transporte"_cp},
    {2, 17, 30, 'A', "IE da empresa do serviço de transporte"_cp},
    {3, 31, 44, 'A', "IM da empresa do serviço de transporte"_cp},
    {4, 45, 64, 'A', "Nº de fabricação do ECF"_cp},
    {5, 65, 65, 'A', "Letra indicativa de MF adicional"_cp},
    {6, 66, 72, 'A', "Tipo do ECF"_cp},
    {7, 73, 92, 'A', "Marca do ECF"_cp},
    {8, 93, 112, 'A', "Modelo do ECF"_cp},
    {9, 113, 114, 'N', "Nº de ordem do usuário do ECF"_cp},
    {10, 115, 120, 'N', "Contador de Ordem de Operação do documento onde o DAV foi impresso pelo ECF"_cp},
    {11, 121, 126, 'N', "Número do Contador Geral de Operação Não Fiscal relativo ao respectivo documento"_cp},
    {12, 127, 132, 'N',
     "Número do Contador Geral de Relatório Gerencial relativo ao respectivo documento (vide item 7.6.1.2)"_cp},
    {13, 133, 140, 'D', "Data de emissão do bilhete de passagem"_cp},
    {14, 141, 146, 'N', "Hora de emissão do bilhete de passagem"_cp},
    {15, 147, 148, 'N', "Código da modalidade do transporte"_cp},
    {16, 149, 150, 'N', "Código da categoria do transporte"_cp},
    {17, 151, 158, 'A', "Número de identificação do registro da linha"_cp},
    {18, 159, 178, 'A', "Código do ponto de origem da prestação do serviço, conforme item 7.2.1.6"_cp},
    {19, 179, 198, 'A', "Código do ponto de destino da prestação do serviço, conforme item 7.2.1.6"_cp},
    {20, 199, 200, 'N', "Tipo do serviço vendido, conforme item 7.2.1.7"_cp},
    {21, 201, 208, 'D', "Data prevista da viagem"_cp},
    {22, 209, 214, 'N', "Hora prevista da viagem"_cp},
    {23, 215, 216, 'N', "Tipo de viagem"_cp},
    {24, 217, 223, 'N', "Número da poltrona"_cp},
    {25, 224, 238, 'A', "Plataforma de Embarque"_cp},
    {26, 239, 240, 'N', "Código do motivo do desconto na tarifa, conforme item 7.2.1.8"_cp},
    {27, 241, 248, 'N', "Valor da tarifa"_cp},
    {28, 249, 256, 'N', "Valor do pedágio, com duas casas decimais."_cp},
    {29, 257, 264, 'N', "Valor da taxa de embarque, com duas casas decimais."_cp},
    {30, 265, 272, 'N', "Valor total, com duas casas decimais."_cp},
    {31, 273, 274, 'N', "Forma de pagamento, conforme item 7.2.1.9"_cp},
    {32, 275, 282, 'N', "Valor pago, com duas casas decimais."_cp},
    {33, 283, 332, 'A', "Nome do Passageiro"_cp},
    {34, 333, 352, 'A', "Número de documento de identificação de fé pública com foto do passageiro"_cp},
    {35, 353, 362, 'A', "Número do Serviço de Atendimento ao Cliente (SAC) da empresa do serviço de transporte"_cp},
    {36, 363, 392, 'N', "Razão social da agência emissora do bilhete de passagem"_cp},
};
// G2 ends at 224. Its date field 08 still follows the shared 'D' rule: the argument is dd/mm/yyyy
// and the line holds yyyymmdd.
const std::vector<FieldSpec> kFieldsG2 = {
    {1, 3, 16, 'N', "CNPJ do estabelecimento usuário do ZEL-TRA"_cp},
    {2, 17, 36, 'A', "Nº de fabricação do ECF"_cp},
    {3, 37, 37, 'A', "Letra indicativa de MF adicional"_cp},
    {4, 38, 44, 'A', "Tipo do ECF"_cp},
    {5, 45, 64, 'A', "Marca do ECF"_cp},
    {6, 65, 84, 'A', "Modelo do ECF"_cp},
    {7, 85, 86, 'N', "Número de identificação da cabine de pedágio"_cp},
    {8, 87, 94, 'D', "DDMMAAAA"_cp},
    {9, 95, 100, 'N', "Contador de Ordem de Operação do primeiro documento emitido no dia"_cp},
    {10, 101, 106, 'N', "Contador de Ordem de Operação do último documento emitido no dia"_cp},
    {11, 107, 112, 'N', "Contador de Cupom Fiscal do primeiro documento emitido no dia"_cp},
    {12, 113, 118, 'N', "Contador de Cupom Fiscal do último documento emitido no dia"_cp},
    // The two characters after "automóvel," are no-break spaces (0xA0).
    {13, 119, 127, 'N',
     "Valor total do pedágio de veículos de 2 eixos com rodagem simples (automóvel,  caminhonete e furgão), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {14, 128, 136, 'N',
     "Valor total do pedágio de veículos de 2 eixos com rodagem simples (motocicletas e bicicletas a motor), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {15, 137, 145, 'N',
     "Valor total do pedágio de veículos de 2 eixos com rodagem dupla (caminhão leve, ônibus, caminhão-trator e furgão), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {16, 146, 154, 'N',
     "Valor total do pedágio de veículos de 3 eixos com rodagem simples (automóvel e caminhonete com semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {17, 155, 163, 'N',
     "Valor total do pedágio de veículos de 3 eixos com rodagem dupla (caminhão, caminhão-trator, caminhão trator com semi-reboque e ônibus), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {18, 164, 172, 'N',
     "Valor total do pedágio de veículos de 4 eixos com rodagem simples (automóvel e caminhonete com reboque), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {19, 173, 181, 'N',
     "Valor total do pedágio de veículos de 4 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {20, 182, 190, 'N',
     "Valor total do pedágio de veículos de 5 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {21, 191, 199, 'N',
     "Valor total do pedágio de veículos de 6 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {22, 200, 208, 'N',
     "Valor total do pedágio relativo a veículos não enquadrados nos campos 14 a 22, com duas casas decimais, registrado no ECF informado no campo 03"_cp},
    {23, 209, 218, 'N',
     "Valor total do pedágio no dia registrado no ECF informado no campo 03, com duas casas decimais"_cp},
    {24, 219, 224, 'N',
     "Quantidade de veículos isentos de pagamento do pedágio relativo à cabine e data informadas nos campos 08 e 09."_cp},
};

// Everything needed to drive one writer and check its output: the writer, the expected line
// length, the account's description column width, the field table and the values that must replace
// generated markers.
struct RecordSpec {
  // Supplies the record code, the argument count and the call used to write one record; the tests
  // only use those three members.
  WriterRef writer;
  // Length of one line without its CRLF; the layout test requires the table's last position to
  // equal it.
  std::size_t lineLength;
  // Width passed to padded() for every description in this record's account, and to overLength()
  // for the observation line.
  std::size_t descriptionWidth;
  // Points into one of the static tables above, which outlive every RecordSpec.
  const std::vector<FieldSpec>* fields;
  // Values that a check must accept (CNPJ numbers, indicators), by field number.
  std::map<int, std::string> checked;
};

// Built once on first call and shared by the parameterised test and both plain tests. The order of
// the entries is the file order that the repeated-write test expects in the register file.
const std::vector<RecordSpec>& records() {
  // The number given with each writer must equal its table's field count, because the layout test
  // asserts argumentCount against fields.size().
  static const std::vector<RecordSpec> all = {
      {ZT_WRITER(R01, 21), 310, 91, &kFieldsR01, {{11, kCnpj}, {13, kOtherCnpj}}},
      {ZT_WRITER(R02, 12), 101, 98, &kFieldsR02, {}},
      {ZT_WRITER(R03, 7), 72, 98, &kFieldsR03, {}},
      {ZT_WRITER(R04, 18), 191, 147, &kFieldsR04, {{11, "V"}, {13, "P"}, {15, "N"}, {17, "A"}}},
      {ZT_WRITER(R05, 24), 268, 158, &kFieldsR05, {{18, "P"}, {22, "T"}, {23, "P"}}},
      {ZT_WRITER(R06, 11), 84, 158, &kFieldsR06, {}},
      {ZT_WRITER(R07, 11), 106, 158, &kFieldsR07, {{11, "S"}}},
      {ZT_WRITER(C2, 17), 166, 242, &kFieldsC2, {{1, kCnpj}}},
      {ZT_WRITER(T2, 15), 147, 129, &kFieldsT2, {{1, kCnpj}}},
      {ZT_WRITER(F2, 8), 154, 129, &kFieldsF2, {{1, kOtherCnpj}, {2, kCnpj}}},
      {ZT_WRITER(F3, 12), 116, 129, &kFieldsF3, {}},
      {ZT_WRITER(M2, 36), 390, 129, &kFieldsM2, {{1, kCnpj}}},
      {ZT_WRITER(L2, 36), 392, 129, &kFieldsL2, {{1, kCnpj}}},
      {ZT_WRITER(G2, 24), 224, 202, &kFieldsG2, {{1, kCnpj}}},
      {ZT_WRITER(B2, 12), 171, 92, &kFieldsB2, {{1, kCnpj}}},
  };
  return all;
}

// Overload that GoogleTest finds for printing a test parameter, so failure messages name the
// record by its code rather than dumping its bytes.
void PrintTo(const RecordSpec& record, std::ostream* out) { *out << record.writer.code; }

// A marker value that fills the field exactly and differs from its neighbours:
// the raw argument and the value the field must show in the line.
struct Marker {
  // Text handed to the writer as the argument.
  std::string raw;
  // Text expected at the field's position in the line and after " -> " in the account; it differs
  // from raw only for date fields.
  std::string formatted;
};

// Builds the field's marker from its number, kind and width alone, so the same field always gets
// the same marker. A checked value wins over any generated one.
Marker markerFor(const FieldSpec& field, const std::map<int, std::string>& checked) {
  // Width in characters from the inclusive span: first 4 and last 23 give 20.
  const std::size_t width = static_cast<std::size_t>(field.last - field.first + 1);
  const int n = field.number;
  // A checked value is used unchanged as both argument and expected text, so it must already suit
  // the field.
  if (const auto value = checked.find(n); value != checked.end()) return {value->second, value->second};
  // Zero-pads to two digits: 7 gives "07" and 12 stays "12". Field numbers here stay below 100.
  auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  // For field 8 this gives day 1 + 8 % 28 = 9 and month 1 + 8 % 12 = 9, so raw "09/09/2008" must
  // appear in the line as "20080909". Day stays in 1 to 28 and month in 1 to 12, so every date is
  // valid.
  if (field.kind == 'D') {  // a valid day of its own for every date field
    const std::string day = twoDigits(1 + n % 28), month = twoDigits(1 + n % 12), year = std::to_string(2000 + n);
    // The argument uses the dd/mm/yyyy form while the line stores yyyymmdd, so the test also
    // checks that the writer converts dates.
    return {day + "/" + month + "/" + year, year + month + day};
  }
  // Carrying the field number inside the marker makes a misplaced value show which field it came
  // from.
  const std::string number = twoDigits(n);
  std::string value;
  if (field.kind == 'A') {
    // A leading capital letter chosen by number, then the two-digit number, then filler: field 4
    // of width 7 gives "E04abcd".
    value = std::string(1, static_cast<char>('A' + n % 26)) + number;
    // Filler runs a to z and wraps back to a, so fields wider than 29 characters are still filled
    // completely.
    for (char filler = 'a'; value.size() < width; filler = filler == 'z' ? 'a' : static_cast<char>(filler + 1))
      value += filler;
    // A one-character field cannot hold the number, so only the letter is kept: field 3 gives "D".
    if (width == 1) value = std::string(1, static_cast<char>('A' + n % 26));
  } else {
    // Numeric markers start with 9 and then the field number: field 5 of width 6 gives "905" plus
    // "123", which is "905123".
    value = "9" + number;
    // Digits cycle 1 to 9 and then 0, so long numeric fields such as 30-character ones are filled
    // without gaps.
    for (char digit = '1'; value.size() < width; digit = digit == '9' ? '0' : static_cast<char>(digit + 1))
      value += digit;
    // '1' + n % 9 stays within 1 to 9: field 13 gives "5".
    if (width == 1) value = std::string(1, static_cast<char>('1' + n % 9));
  }
  // Cuts markers longer than the field: a two-character numeric field 5 becomes "90" and a
  // two-character alphanumeric field 5 becomes "F0".
  value.resize(width);
  return {value, value};
}

// Parameterised over RecordSpec, so each entry of records() runs as its own test named by its
// code.
class RecordLayoutTest : public LibraryTest, public ::testing::WithParamInterface<RecordSpec> {};

// Checks the table's own consistency first, then writes one record and compares the register line
// and the error-file account against values derived from the same table.
TEST_P(RecordLayoutTest, FieldsLandAtTheirPositionsAndAreDescribedInTheAccount) {
  const RecordSpec& record = GetParam();
  const auto& fields = *record.fields;
  // The table itself: fields follow each other from just after the code to the line's end.
  int next = static_cast<int>(record.writer.code.size()) + 1;
  for (const FieldSpec& field : fields) {
    // Any gap or overlap between fields fails here, naming the field whose first position is off.
    ASSERT_EQ(field.first, next) << "field " << field.number;
    next = field.last + 1;
  }
  // For R03 the fields end at 72, so next is 73 and the declared line length must be 72.
  ASSERT_EQ(static_cast<std::size_t>(next - 1), record.lineLength);
  // The writer must take exactly one argument per field, since arguments are built one per table
  // row.
  ASSERT_EQ(fields.size(), record.writer.argumentCount);
  // A session must be open before any writer accepts a record, as the test without a session
  // shows.
  ASSERT_EQ(start(), 0);

  // Markers fill every field; the last field gets one character too many, so
  // the record has an observation and its account reaches the error file.
  Arguments arguments;
  // Kept so each field's expected text is at hand when reading the line and building the account.
  std::vector<Marker> markers;
  for (const FieldSpec& field : fields) {
    markers.push_back(markerFor(field, record.checked));
    arguments.push_back(markers.back().raw);
  }
  // The over-length character goes on this field, so it must not be a date or a checked value.
  const FieldSpec& last = fields.back();
  // A date field is excluded because an appended character would make its argument an invalid date
  // rather than merely too long.
  ASSERT_NE(last.kind, 'D');
  // A checked value is excluded because the extra character would change the value being checked
  // rather than only its length.
  ASSERT_EQ(record.checked.count(last.number), 0u);
  // Makes the last argument width + 1 characters of the same kind, for example a 14-digit marker
  // plus "7".
  arguments.back() += last.kind == 'A' ? "Z" : "7";

  // The over-long argument does not make the call fail; it only adds an observation. The error
  // file is printed to help diagnose a failure.
  ASSERT_EQ(record.writer.call(arguments), 0) << errorFile();

  // Exactly one record was written, so the file holds one line.
  const std::string file = registerFile();
  // The line keeps its declared length even though the last argument was one character too long,
  // so the writer must have cut that value to the field's width.
  ASSERT_EQ(file.size(), record.lineLength + 2) << file;
  // Each line ends in CRLF.
  ASSERT_EQ(file.substr(record.lineLength), "\r\n");
  // The record code fills the positions before the first field.
  EXPECT_EQ(file.substr(0, record.writer.code.size()), record.writer.code);
  // Reads every field back by position; because neighbouring markers differ, a shift of even one
  // position fails at least one comparison.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldSpec& field = fields[i];
    const std::size_t width = static_cast<std::size_t>(field.last - field.first + 1);
    // For the last field this compares against the width-long marker, which is the over-long
    // argument without its extra character.
    EXPECT_EQ(file.substr(static_cast<std::size_t>(field.first - 1), width), markers[i].formatted)
        << record.writer.code << " field " << field.number << " at " << field.first << "-" << field.last;
  }

  // The account opens with an empty line and then the record heading " REGISTRO " followed by the
  // code.
  std::vector<std::string> account = {"", " REGISTRO " + record.writer.code};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // For dates the account shows the line form on both sides of the arrow, e.g. "20080909 ->
    // 20080909", not the dd/mm/yyyy argument.
    const std::string raw = fields[i].kind == 'D' ? markers[i].formatted : arguments[i];
    // Each field line holds the padded description and, after a tab, the raw value, the arrow and
    // the value written; the last field's raw value still has its extra character.
    account.push_back("\t" + padded(fields[i].description, record.descriptionWidth) + "\t" + raw + " -> " +
                      markers[i].formatted);
  }
  // The width the last field holds, compared with the one-character-longer value it was given.
  const std::size_t lastWidth = static_cast<std::size_t>(last.last - last.first + 1);
  account.push_back("");
  account.push_back(kObservationHeading);
  // The observation names the last field's description together with its width and the received
  // length, width + 1, formatted by overLength().
  account.push_back("\t  " + overLength(last.description, record.descriptionWidth, lastWidth, lastWidth + 1));
  // The whole error file must be exactly this account, joined with CRLF, with nothing else before
  // or after it.
  EXPECT_EQ(errorFile(), crlf(account));
}

// The parameter name generator turns each writer code into the test name suffix, for example
// Records/RecordLayoutTest.FieldsLandAtTheirPositionsAndAreDescribedInTheAccount/R01.
INSTANTIATE_TEST_SUITE_P(Records, RecordLayoutTest, ::testing::ValuesIn(records()),
                         [](const auto& info) { return info.param.writer.code; });

using RecordWriters = LibraryTest;

// Writes two records of each type in the order of records(), so a writer that accepts its record
// only once, or only in a different position, would fail here.
TEST_F(RecordWriters, EveryWriterWritesRecordsRepeatedlyInFileOrder) {
  // Two records of each type, the types in file order: all accepted, no
  // observation, no record limited to one occurrence.
  ASSERT_EQ(start(), 0);
  // The expected register file, built alongside the calls.
  std::vector<std::string> lines;
  for (const RecordSpec& record : records()) {
    Arguments arguments;
    // The expected line is the code followed by every field's formatted marker. Markers fill their
    // fields exactly and no argument is over-long, so no cutting or padding is involved.
    std::string line = record.writer.code;
    for (const FieldSpec& field : *record.fields) {
      const Marker marker = markerFor(field, record.checked);
      arguments.push_back(marker.raw);
      line += marker.formatted;
    }
    // Each record is written twice with the same arguments, so the second write of a type comes
    // straight after the first.
    for (int copy = 0; copy < 2; ++copy) {
      // Every call must succeed, and a failure names the record code.
      EXPECT_EQ(record.writer.call(arguments), 0) << record.writer.code;
      lines.push_back(line);
    }
  }
  // The register file must hold all the lines in call order, each ending in CRLF.
  EXPECT_EQ(registerFile(), crlf(lines));
  // "<missing>" is the errorFile() value these tests expect when no observation was recorded; with
  // no over-long values, nothing should reach the error file.
  EXPECT_EQ(errorFile(), "<missing>");
}

// Every writer is called without start(): each must refuse and report why, and neither output file
// may be created.
TEST_F(RecordWriters, WithoutASessionEveryWriterRefusesAndTouchesNoFile) {
  for (const RecordSpec& record : records()) {
    // The argument list only has the writer's size, because a refusal is expected before any value
    // is looked at.
    EXPECT_EQ(record.writer.call(Arguments(record.writer.argumentCount)), -1) << record.writer.code;
  }
  // One notice per refused call, no more and no fewer.
  EXPECT_EQ(notices_.size(), records().size());
  for (const std::string& notice : notices_)
    EXPECT_EQ(notice, "-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_cp);
  // Refusing must not create the register file.
  EXPECT_FALSE(zt::exists(dir_ / "ZELTRA.txt"));
  // Refusing must not create the error file either.
  EXPECT_FALSE(zt::exists(dir_ / "erro.txt"));
}

}  // namespace
}  // namespace zt
