// The help texts of the zeltra command, one per command, as the user reads
// them (Portuguese, UTF-8). The block order and what the trailers count come
// from the library's tables.
#include "help_texts.h"

#include "blocks.h"
#include "report.h"
#include "verify.h"

namespace zeltra::tool {

// A single literal with no values computed at run time. Its status paragraph summarizes every
// command's exit statuses, so a change to what one command returns belongs both in that command's
// help and here.
std::string mainHelp() {
  // The usage lines are padded by hand so that the descriptions line up in one column; a longer
  // command line needs the others re-padded.
  return "zeltra: gera, confere, assina e explica o arquivo de registro ZELTRA (ZELTRA.txt)\n"
         "com a biblioteca ZeltraGen: os mesmos leiautes e as mesmas verificações dos seus registros.\n"
         "\n"
         "Uso:\n"
         "  zeltra exemplo DIR                   grava em DIR um arquivo de exemplo com todos os registros\n"
         "  zeltra gerar DIR [ARQUIVO]           grava em DIR os registros lidos de ARQUIVO ou da entrada padrão\n"
         "  zeltra verificar ARQUIVO             confere um arquivo de registro já gravado (e a sua assinatura,\n"
         "                                       com --chave-publica chave.pem)\n"
         "  zeltra assinar ARQUIVO --chave K     assina o arquivo com a chave privada K (linha EAD)\n"
         "  zeltra explicar ARQUIVO [--linha N]  mostra as linhas do arquivo campo a campo\n"
         "  zeltra campos [REGISTRO]             descreve os campos de cada registro (ou de um)\n"
         "  zeltra COMANDO --help                explica um comando\n"
         "  zeltra --help                        mostra este texto\n"
         "  zeltra --versao                      mostra a versão\n"
         "\n"
         "Para começar:\n"
         "  zeltra exemplo saida\n"
         "  zeltra verificar saida/ZELTRA.txt\n"
         "  zeltra gerar --registros > registros.txt    (um modelo de entrada, com os campos nomeados)\n"
         "  zeltra gerar saida registros.txt\n"
         "\n"
         "Tudo o que o zeltra escreve sai em UTF-8; os avisos da biblioteca saem na saída de erros.\n"
         "Situação de saída: 0 tudo certo; 1 registros recusados, linhas não gravadas ou problemas\n"
         "encontrados; 2 argumentos, entrada ou diretório inutilizáveis, ou uma saída que não pôde\n"
         "ser gravada (disco cheio): o comando não terminou o que escrevia.\n";
}

// The block order is inserted with blockOrderText(), so the text follows the library's tables
// rather than a typed copy. The concatenation compiles because the literal is added to a
// class-type string; two plain char pointers could not be joined with +.
std::string exemploHelp() {
  // The exit statuses described match what exemplo returns through generationStatus: 0 only when
  // every record is accepted and written and the check finds nothing; 1 for a rejected or
  // unwritten record or a failed check; 2 when outputFolder refuses DIR.
  return "zeltra exemplo DIR\n"
         "zeltra exemplo --registros\n"
         "\n"
         "Grava em DIR (criado se não existir), pela biblioteca, um arquivo de registro com um\n"
         "registro de cada tipo, na ordem dos blocos " +
         blockOrderText() +
         ",\n"
         "com os valores de exemplo dos botões do programa de demonstração, confere o arquivo\n"
         "gravado (as verificações do zeltra verificar) e mostra os caminhos dos arquivos\n"
         "gravados (ZELTRA.txt, erro.txt, log.txt) e as estatísticas da sessão.\n"
         "\n"
         "Com --registros, escreve na saída os mesmos registros no formato de entrada do\n"
         "zeltra gerar, cada um depois dos comentários que nomeiam os seus campos: um modelo\n"
         "para começar (o mesmo que zeltra gerar --registros).\n"
         "\n"
         "Situação de saída: 0 todos os registros aceitos e gravados e o arquivo sem problemas;\n"
         "1 algum recusado ou não gravado (falha de escrita), ou problemas na conferência;\n"
         "2 DIR inutilizável.\n";
}

// Each behaviour stated here is carried out in gerar. The input is read in full before
// outputFolder, "-" means the standard input, and --estrito sets GenerationOptions::strict. The
// encoding names shown are a subset: encodingNamed also takes UTF8, CP1252 and 1252, in any case.
std::string gerarHelp() {
  // trailerCountsText() is spliced into the middle so the trailer counts come from the library's
  // tables. The worked amount shows the rule: R$ 98,05 in a two-decimal field is 98,05 times 100,
  // written 9805 with no separator.
  return "zeltra gerar DIR [ARQUIVO] [--estrito] [--codificacao=auto|utf-8|windows-1252]\n"
         "zeltra gerar --registros [REGISTRO]\n"
         "\n"
         "Abre uma sessão da biblioteca em DIR (criado se não existir), chama o gravador de cada\n"
         "registro lido e fecha a sessão. DIR recebe ZELTRA.txt, erro.txt e log.txt; os de uma\n"
         "geração anterior são substituídos. Sem ARQUIVO, ou com \"-\", lê a entrada padrão.\n"
         "A entrada é lida inteira antes de DIR ser tocado: uma entrada ilegível (um diretório,\n"
         "a entrada padrão fechada, um erro de leitura) não apaga nada. Um DIR em que não se\n"
         "pode gravar é recusado antes de qualquer registro. Uma linha com mais de 64 KB não é\n"
         "guardada: ela é recusada por longa demais (o seu número, o seu comprimento e os seus\n"
         "primeiros 80 caracteres). Os relatórios mostram no máximo 200 caracteres de um valor.\n"
         "\n"
         "Entrada: um registro por linha, o código do registro e os valores dos seus campos, na\n"
         "ordem do registro, separados por \"|\":\n"
         "  A2|31/08/2016|Dinheiro|1|10000\n"
         "  D1|48261375000131|1104562378015|123546|Razao Social\n"
         "Linhas em branco e linhas que começam com \"#\" são ignoradas. Os valores vão à\n"
         "biblioteca como estão (ela corta, completa e filtra cada campo); o \"|\" nunca faz\n"
         "parte de um valor (os campos alfanuméricos o descartam). Os registros de\n"
         "encerramento levam só o CNPJ e a inscrição estadual: as quantidades do bloco quem\n"
         "conta é a biblioteca:\n"
         "  " +
         trailerCountsText() +
         ".\n"
         "Datas: DD/MM/AAAA, com ou sem a hora depois; o zeltra as entrega à biblioteca no\n"
         "formato de data curta das configurações regionais, que é o que ela lê. Valores: sem\n"
         "vírgula nem ponto, com as casas decimais que o campo diz (R$ 98,05 em um campo de\n"
         "duas casas é 9805). \"zeltra gerar --registros\" escreve um modelo com todos os\n"
         "registros e os seus campos nomeados; \"zeltra campos\" descreve cada campo.\n"
         "\n"
         "Codificação: cada linha que seja UTF-8 válido (inclusive uma só com caracteres ASCII)\n"
         "é lida como UTF-8 e convertida para Windows-1252; qualquer outra, como Windows-1252.\n"
         "Uma marca BOM do UTF-8 no início é descartada. Uma entrada que mistura as duas é\n"
         "informada com as linhas lidas como Windows-1252. --codificacao=utf-8 ou\n"
         "--codificacao=windows-1252 impõe a leitura de todas as linhas.\n"
         "\n"
         "Relatório, linha a linha da entrada: uma linha com código de registro desconhecido,\n"
         "com número errado de campos ou com um caractere que o Windows-1252 não tem não é\n"
         "gravada; cada registro que a biblioteca recusa sai com as linhas de erro que ela\n"
         "gravou em erro.txt, e cada registro gravado com observações (valor longo demais,\n"
         "quebra de sequência) sai com elas. Um valor que a biblioteca mudaria sem dizer (um\n"
         "campo numérico com \"980,5\" ou \"-500\", de que ela descarta a vírgula ou o sinal) sai\n"
         "como aviso. Quando o registro de abertura de um bloco não é gravado, os outros\n"
         "registros do bloco também não são. Um registro que a biblioteca aceitou mas cuja\n"
         "linha não pôde ser escrita (disco cheio, arquivo preso por outro programa) é contado\n"
         "como não gravado, nunca como aceito. Em um terminal, o andamento de entradas longas\n"
         "aparece na saída de erros.\n"
         "\n"
         "--estrito recusa, antes de chamar a biblioteca, toda linha com um valor que ela\n"
         "mudaria: um campo numérico com algo além de dígitos (espaços em volta são aceitos),\n"
         "um valor mais longo que o campo, uma data fora de DD/MM/AAAA, caracteres que um\n"
         "campo alfanumérico descarta. Cada recusa diz a linha, o número e a descrição do\n"
         "campo; nada da linha é gravado.\n"
         "\n"
         "Ao fim, o arquivo gravado passa pelas verificações do zeltra verificar (ordem dos\n"
         "blocos, aberturas e encerramentos, quantidades, registros obrigatórios); os problemas\n"
         "encontrados são listados.\n"
         "\n"
         "Situação de saída: 0 todos os registros aceitos e gravados e o arquivo sem problemas;\n"
         "1 algum registro recusado, alguma linha não gravada, uma falha de escrita ou problemas\n"
         "na conferência; 2 argumentos, DIR ou ARQUIVO inutilizáveis.\n";
}

// kProblemsPerLine and kDefaultListLimit go through std::to_string, so the limits printed follow
// the constants. kDefaultListLimit is also the cap checkWrittenRegister uses after gerar and
// exemplo.
std::string verificarHelp() {
  // The same blockOrderText() and trailerCountsText() appear here as in the exemplo and gerar
  // texts, so all three help texts state the same order and counts.
  return "zeltra verificar ARQUIVO [--chave-publica chave.pem] [--limite N]\n"
         "\n"
         "Confere um arquivo de registro, gravado pelo zeltra, pela biblioteca ou por outro programa:\n"
         "  - cada linha termina em CR LF e só tem bytes do Windows-1252 (0x81, 0x8D, 0x8F, 0x90\n"
         "    e 0x9D não são), sem caracteres de controle (0x00 a 0x1F); um arquivo em UTF-8, ou\n"
         "    com a marca BOM, é apontado uma vez e as suas linhas conferidas convertidas;\n"
         "  - letras gravadas em UTF-8 numa linha Windows-1252 que manteve o comprimento (um\n"
         "    programa que escreveu \"CartÃ£o\" no lugar de \"Cartão\") são apontadas no seu campo;\n"
         "  - cada linha começa por um código de registro conhecido e tem o comprimento exato\n"
         "    desse registro;\n"
         "  - campos numéricos e datas só têm dígitos, e as datas (AAAAMMDD) existem;\n"
         "  - CNPJs, datas e códigos indicadores passam pelas mesmas verificações que os\n"
         "    gravadores da biblioteca fazem; o CNPJ de abertura e encerramento não fica em branco;\n"
         "  - os blocos seguem a ordem " +
         blockOrderText() +
         ";\n"
         "    cada bloco que aparece tem um registro de abertura (x1), o primeiro, e um de\n"
         "    encerramento (x9), o último, um de cada;\n"
         "  - as quantidades de cada registro de encerramento são iguais ao número de registros\n"
         "    que ele conta no seu bloco:\n"
         "    " +
         trailerCountsText() +
         ";\n"
         "  - o arquivo tem o registro U1;\n"
         "  - uma última linha de assinatura, \"EAD\" seguido de 256 dígitos hexadecimais e CR LF,\n"
         "    é aceita. Com --chave-publica (a chave pública RSA de 1024 bits em PEM, de expoente\n"
         "    ímpar e pelo menos 3, como a chave-publica.pem do scripts/demo-key), a assinatura é\n"
         "    conferida: ela tem de ser a assinatura RSA PKCS#1 v1.5 do MD5 de todos os bytes antes\n"
         "    da linha EAD, e a sua falta é um problema. Sem a chave, a linha EAD sai como\n"
         "    informação: \"assinatura não conferida\".\n"
         "ARQUIVO e a chave têm de ser arquivos comuns (não um dispositivo nem um pipe).\n"
         "Cada problema sai, assim que é encontrado, com o número da linha (ou \"fim do arquivo\"),\n"
         "o campo (número, posições e descrição) e o que há de errado; o campo 01 é o código do\n"
         "registro. Uma linha mostra até " +
         std::to_string(kProblemsPerLine) + " problemas; os outros são contados. Depois de " +
         std::to_string(kDefaultListLimit) +
         "\n"
         "problemas os demais só são contados; --limite N muda o número (0 lista todos).\n"
         "\n"
         "Situação de saída: 0 arquivo sem problemas; 1 problemas encontrados; 2 arquivo ou\n"
         "chave ilegíveis, ou argumentos errados.\n";
}

// A plain literal: the key format, the EAD line and the status meanings are stated only in this
// text, so a change to signing has to be copied into it by hand.
std::string assinarHelp() {
  // The EAD width follows from the key size: a 1024-bit signature is 128 bytes, or 256 hexadecimal
  // digits, the same figure verificarHelp gives.
  return "zeltra assinar ARQUIVO --chave chave-privada.txt\n"
         "\n"
         "Assina o arquivo de registro como a biblioteca de assinatura (o mesmo código): a\n"
         "última linha passa a ser \"EAD\", os 256 dígitos hexadecimais da assinatura RSA PKCS#1\n"
         "v1.5 do MD5 de todos os bytes antes dela, e CR LF. Uma linha EAD que já esteja no fim\n"
         "é substituída, tenha ou não CR LF; uma outra última linha sem CR LF o recebe antes.\n"
         "A chave é o arquivo que o scripts/demo-key faz: duas linhas, o módulo (1024 bits) e o\n"
         "expoente privado, com 256 dígitos hexadecimais cada. A assinatura feita é conferida\n"
         "com a parte pública da chave (o expoente público ímpar, de 3 a 65537, que desfaz o\n"
         "privado) antes de o arquivo ser tocado: uma chave cujas partes não são da mesma\n"
         "chave é recusada e o arquivo fica como estava. ARQUIVO e a chave têm de ser arquivos\n"
         "comuns (não um dispositivo nem um pipe); a chave tem no máximo 64 KB.\n"
         "\n"
         "O arquivo é lido e gravado por um só acesso, que impede outros programas de\n"
         "gravá-lo enquanto isso; se ele mudar de tamanho ou for substituído nesse meio tempo,\n"
         "nada é gravado, e uma gravação interrompida deixa o arquivo como estava. Confira o\n"
         "arquivo com zeltra verificar ARQUIVO --chave-publica chave-publica.pem.\n"
         "\n"
         "Situação de saída: 0 assinado; 1 não assinado (o arquivo mudou, ou a linha não pôde\n"
         "ser gravada); 2 arquivo ou chave inutilizáveis, ou argumentos errados.\n";
}

// A plain literal with no values computed at run time. The statuses it lists are only 0 and 2,
// because explicar checks nothing.
std::string explicarHelp() {
  // The worked value shows how decimals are rendered: "000000009805" in a two-decimal field reads
  // as 9805 hundredths, shown as (98,05).
  return "zeltra explicar ARQUIVO [--linha N] [--uf UF]\n"
         "\n"
         "Mostra cada linha do arquivo de registro campo a campo: número do campo (01 é o\n"
         "código do registro), posições, descrição e valor entre aspas; depois do valor, uma\n"
         "data como DD/MM/AAAA e um valor com as suas casas decimais (\"000000009805\" (98,05)).\n"
         "Com --linha N, só a linha N. Não confere nada; para isso há o zeltra verificar.\n"
         "\n"
         "Com --uf UF (a sigla de um dos 27 estados), cada campo de inscrição estadual diz\n"
         "também se ela é válida para esse estado, pelas regras da biblioteca (vInscEst).\n"
         "\n"
         "Situação de saída: 0; 2 arquivo ilegível, linha inexistente ou argumentos errados.\n";
}

// A plain literal; the field details it promises come from the library's layouts when the command
// runs, not from this text.
std::string camposHelp() {
  // The codes A2 and R01 are examples of the REGISTRO argument; an unknown code gives status 2.
  return "zeltra campos [REGISTRO]\n"
         "\n"
         "Descreve, a partir dos leiautes da própria biblioteca, os campos de cada registro (ou\n"
         "só os de REGISTRO, como A2 ou R01), na ordem do arquivo: número do campo, posições,\n"
         "largura, tipo (numérico, alfanumérico, data), descrição e a verificação que a\n"
         "biblioteca faz nele.\n"
         "\n"
         "Situação de saída: 0; 2 registro desconhecido.\n";
}

}  // namespace zeltra::tool
