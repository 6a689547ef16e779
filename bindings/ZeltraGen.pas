{
  ZeltraGen for Delphi and Free Pascal: every export of ZeltraGen.dll, and
  TZeltraSessao, the session as an object.

  Add this unit to the project (in Lazarus: the package bindings/lazarus) and
  put ZeltraGen.dll beside the program (the 32-bit DLL for a 32-bit program,
  the 64-bit one for a 64-bit program; libzeltragen.so on Linux).

  TZeltraSessao. The constructor (or Inicia) opens the session, Free closes
  it, so a try/finally closes it whatever happens:
    Sessao := TZeltraSessao.Create(Pasta, Pasta, True);
    try
      Sessao.RegistroA2('2011-08-28', 'Cartão de Crédito', '1', '10000');
    finally
      Sessao.Free;
    end;
  Its writers take the header's arguments as any string: UTF-16 (Delphi 2009
  or later, Free Pascal's UnicodeString), an AnsiString of any code page (the
  UTF-8 strings of Lazarus, Windows-1252) or, in Delphi 7, an ANSI string;
  each is converted to Windows-1252 for the call, with no compiler warning. A
  character Windows-1252 has no byte for raises EZeltra before anything is
  written. The validators are there too, as class functions taking any
  string (TZeltraSessao.vCNPJ(Texto)). Each writer answers 0 or -1, as the
  export does; with Excecoes set
  (the constructor's last argument) a rejected record raises EZeltra instead,
  carrying the library's account of it. The texts the library gives back
  (UltimoRegistro, EZeltra's Relato, ZeltraString for a notice) come
  converted to the program's string.

  The plain functions. The library takes each text as a counted Windows-1252
  string: a pointer to the first character, with the text's length as a
  32-bit integer in the four bytes before it. A 32-bit Delphi or Free Pascal
  AnsiString is exactly that (its length sits just before its first
  character), and so is a 64-bit Delphi AnsiString (its length stays a 32-bit
  integer there): the exports take "const AnsiString" parameters and an
  AnsiString is passed as it is, with no copy and no conversion. Keep those
  texts in AnsiString variables holding Windows-1252 bytes.

  64-bit Free Pascal keeps a 64-bit length before the text (eight bytes before
  it), so the library would read the length's upper half, 0. There the text
  parameters are of type TZeltraTexto, which no string converts to by mistake,
  and each text goes through ZeltraTexto:
    RegistroA2(ZeltraTexto('28/08/2011'), ZeltraTexto('Dinheiro'), ...);
  ZeltraTexto copies the text with a 32-bit length before it; the copy lives
  until 64 more texts have been made on the same thread, long enough for any
  call. Elsewhere ZeltraTexto returns the text itself, so code written with it
  compiles everywhere.

  Results: Inicia_ZELTRA and every Registro function answer 0 (done) or -1;
  UltimoRegistro tells why the last record was rejected. Validators answer
  True or False.
}
unit ZeltraGen;

{$IFDEF FPC}
  {$MODE DELPHI}
{$ENDIF}

{ A record with conversion operators takes every kind of string without a
  warning: Free Pascal, and Delphi from 2009 (UNICODE) on. }
{$IF Defined(FPC) or Defined(UNICODE)}
  {$DEFINE ZELTRA_OPERADORES}
{$IFEND}

interface

uses
  SysUtils;

const
{$IFDEF MSWINDOWS}
  ZeltraGenDLL = 'ZeltraGen.dll';
{$ELSE}
  ZeltraGenDLL = 'zeltragen'; { libzeltragen.so }
{$ENDIF}

type
{$IF Defined(FPC) and Defined(CPU64)}
  TZeltraTextoDados = record
  end;
  { A counted text made by ZeltraTexto. }
  TZeltraTexto = ^TZeltraTextoDados;
{$ELSE}
  TZeltraTexto = AnsiString;
{$IFEND}

  { Receives each notice of the library (a NUL-terminated Windows-1252 text)
    instead of a message box; see DefineAviso_ZELTRA and ZeltraString. }
  TZeltraAviso = procedure(Texto: PAnsiChar; Contexto: Pointer); stdcall;

{ The text as the exports take it (see above). }
function ZeltraTexto(const Texto: AnsiString): TZeltraTexto;

{ Why the last record call was rejected: UltimoRegistro_ZELTRA into a string
  of the right size, as the library's Windows-1252 bytes. Empty for a record
  accepted without observations. }
function UltimoRegistro: AnsiString;

{ BEGIN GENERATED exports: scripts/regenerate writes this part from ZeltraGen.h }
const
  ZELTRAGEN_VERSION = '1.0.0'; { what Versao_ZELTRA answers }

{ Session and version }
function Inicia_ZELTRA(const diretorioSaida, diretorioEntrada: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
procedure Finaliza_ZELTRA;
  stdcall; external ZeltraGenDLL;
procedure Trata_ZELTRA(const linha: TZeltraTexto);
  stdcall; external ZeltraGenDLL;
function Info_Versao: Integer;
  stdcall; external ZeltraGenDLL;
function Versao_ZELTRA(buffer: PAnsiChar; tamanho: Integer): Integer;
  stdcall; external ZeltraGenDLL;

{ Extensions }
procedure DefineAviso_ZELTRA(aviso: TZeltraAviso; contexto: Pointer);
  stdcall; external ZeltraGenDLL;
function DefineTabela_ZELTRA(const tipo, caminho: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function UltimoRegistro_ZELTRA(buffer: PAnsiChar; tamanho: Integer): Integer;
  stdcall; external ZeltraGenDLL;

{ Record writers }
function RegistroA2(const dataMovimento, meioPagamento, codigoTipoDocumento, valor: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroD1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroD2(const cnpj, numeroFabricacaoEcf, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf,
  cooImpressaoDav, numeroDav, dataEmissaoDav, tituloDav, valorTotalDav, cooDocumentoVinculado, numeroSequencialEcf,
  nomeCliente, cpfCnpjAdquirente: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroD3(const numeroDav, dataInclusao, numeroItem, codigoProduto, descricaoProduto, quantidade, unidade,
  valorUnitario, valorDesconto, valorAcrescimo, valorTotalLiquido, codigoTotalizador,
  indicadorCancelamento: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroD9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroE1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroE2(const cnpj, codigoMercadoria, descricaoMercadoria, unidade, mensuracaoEstoque,
  quantidadeEstoque: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroE3(const numeroFabricacaoEcf, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, dataAtualizacao,
  horaAtualizacao: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroE9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroP1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroP2(const cnpj, codigoMercadoria, descricaoMercadoria, unidade, indicadorArredondamento,
  indicadorProducao, situacaoTributaria, aliquota, valorUnitario: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroP9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroC1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroC9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroN1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroN2(const numeroLaudo, nomeAplicativo, versaoAplicativo: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroN3(const nomeArquivo, codigoAutenticacaoMd5: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroN9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroT1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroT9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroF1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroF9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroM1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroM9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroL1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroL9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroG1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroG9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroB1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroB9(const cnpj, inscricaoEstadual: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroU1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroR01(const numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, versaoSoftwareBasico,
  dataInstalacaoSoftwareBasico, horaInstalacaoSoftwareBasico, numeroOrdemEcf, cnpjEstabelecimento,
  inscricaoEstadualEstabelecimento, cnpjDesenvolvedora, inscricaoEstadualDesenvolvedora,
  inscricaoMunicipalDesenvolvedora, denominacaoDesenvolvedora, nomeComercialAplicativo, versaoAplicativo,
  md5ListaArquivos, dataInicioPeriodo, dataFimPeriodo, versaoEspecificacao: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroR02(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, contadorReducaoZ,
  contadorOrdemOperacao, contadorReinicioOperacao, dataMovimento, dataEmissao, horaEmissao, valorAcumulado,
  incidenciaDescontoIssqn: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroR03(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, contadorReducaoZ,
  codigoTotalizador, valorAcumulado: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroR04(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, contadorDocumento, coo,
  dataInicioEmissao, valorTotal, desconto, tipoDesconto, acrescimo, tipoAcrescimo, valorTotalLiquido,
  indicadorCancelamento, cancelamentoAcrescimo, ordemDescontoAcrescimo, nomeAdquirente,
  cpfCnpjAdquirente: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroR05(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo, contadorDocumento,
  numeroItem, codigoProduto, descricaoProduto, quantidade, unidade, valorUnitario, descontoItem, acrescimoItem,
  valorTotalLiquido, codigoTotalizador, indicadorCancelamento, quantidadeCancelada, valorCancelado,
  cancelamentoAcrescimo, indicadorArredondamento, indicadorProducao, casasDecimaisQuantidade,
  casasDecimaisValorUnitario: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroR06(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo, gnf, grg, cdc,
  denominacao, dataFinalEmissao, horaFinalEmissao: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroR07(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo, ccf, gnf,
  meioPagamento, valorPago, indicadorEstorno, valorEstornado: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroC2(const cnpjEstabelecimento, identificadorAbastecimento, numeroTanque, numeroBomba, numeroBico,
  tipoCombustivel, dataAbastecimento, horaAbastecimento, encerranteInicial, encerranteFinal, statusAbastecimento,
  numeroFabricacaoEcf, dataCupom, horaCupom, cooCupom, numeroNotaFiscal, volume: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroB2(const cnpjEstabelecimento, numeroBomba, numeroBico, dataSubstituicao, horaSubstituicao, motivo,
  cnpjEmpresaSubstituicao, cpfTecnico, lacresRemovidos, lacresAplicados, encerranteAntes,
  encerranteDepois: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroT2(const cnpjEstabelecimento, dataMovimento, tipoDocumento, serie, primeiroBilhete, ultimoBilhete,
  numeroFabricacaoEcf, contadorReducaoZ, cfop, valorContabil, baseCalculo, aliquotaIcms, valorIcms, valorIsentas,
  valorOutras: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroF2(const cnpjOrgaoDelegacao, cnpjEmpresaTransporte, localEmissao, numeroLinha, descricaoLinha,
  dataPartida, horaPartida, tipoViagem: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroF3(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, ccf, coo, pontoOrigem,
  pontoDestino, valorTotal, situacaoTributaria, tipoServico, poltrona: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroM2(const cnpjEmpresaTransporte, inscricaoEstadual, inscricaoMunicipal, numeroFabricacao,
  letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario, ccf, coo, dataEmissao, horaEmissao, modalidade,
  categoria, numeroLinha, pontoOrigem, pontoDestino, tipoServico, dataViagem, horaViagem, tipoViagem, poltrona,
  plataforma, motivoDesconto, valorTarifa, aliquotaIcms, valorPedagio, taxaEmbarque, valorTotal, formaPagamento,
  valorPago, nomePassageiro, documentoPassageiro, numeroSac, agenciaEmissora: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroL2(const cnpjEmpresaTransporte, inscricaoEstadual, inscricaoMunicipal, numeroFabricacao,
  letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario, coo, gnf, grg, dataEmissao, horaEmissao,
  modalidade, categoria, numeroLinha, pontoOrigem, pontoDestino, tipoServico, dataViagem, horaViagem, tipoViagem,
  poltrona, plataforma, motivoDesconto, valorTarifa, valorPedagio, taxaEmbarque, valorTotal, formaPagamento,
  valorPago, nomePassageiro, documentoPassageiro, numeroSac, agenciaEmissora: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;
function RegistroG2(const cnpjEstabelecimento, numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf,
  numeroCabine, dataMovimento, cooInicial, cooFinal, ccfInicial, ccfFinal, valor2EixosSimples,
  valor2EixosMotocicletas, valor2EixosDupla, valor3EixosSimples, valor3EixosDupla, valor4EixosSimples,
  valor4EixosDupla, valor5EixosDupla, valor6EixosDupla, valorOutrosVeiculos, valorTotalDia,
  quantidadeIsentos: TZeltraTexto): Integer;
  stdcall; external ZeltraGenDLL;

{ Validators }
function vCNPJ(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCPF(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInscEst(const inscricao, uf: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vUF(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCEP(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCod_Municipio(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_CFOP(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_NCM(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_PAIS(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCST_ICMS(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_CANCEL(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vMENS_ESTOQUE(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_TIPO_DESC_SUBT(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_TIPO_ACRESC_SUBT(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_ordem_aplicacao(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIndicador_IAT(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIndicador_IPPT(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIndicador_Estorno(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_titulo_credito(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCod_classific_item_4_4_2(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCod_modelo_documento_fiscal_4_1_1(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vTIPO_MOV(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_DISP(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vTP_LIGACAO(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_GRUPO_TENSAO(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vTP_ASSINANTE(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NAT_PJ(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_INC_TRIB(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_TIPO_CONT(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_APRO_CRED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_ST(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_TAB(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vLOC_EXE_SERV(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vNAT_BC_CRED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_ORIG_CRED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCST_PIS(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCST_COFINS(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCST_IPI(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_PROC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIDENT_BEM_IMOB(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_UTIL_BEM_IMOB(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NR_PARC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_TIP_OPER(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vUNID_IMOB(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_CUS_INC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_PROC_CO(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NAT_RET(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_CRED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_AJ(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_CONT(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_TIP_COOP(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vNAT_CRED_DESC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NAT_ACAO(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NATUREZA_ACAO(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vORIG_CRED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCod_classific_item_4_4_1(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vTIPO_ITEM(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_NAT_CC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vTP_CHC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vSituacao_Tributaria(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_emitente_titulo(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_operacao(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_referencia_base(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_veiculo_transportador(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_transporte_carga_coletada(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_servico_prestado(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vMovimento(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vTIPO_ESCRIT(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_ATIV(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_FIN(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_PGTO(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_DOC_IMP(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vTP_PROD(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_ARM(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_VEIC_OPER(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_FRT_RED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NAV(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_PROP(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_DOC_Informe_tipo_documento(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_CTA(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCod_situacao_documento_fiscal(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_transporte(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_receita(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_origem(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_REC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_emitente_documento_fiscal(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_OPER(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vTIPO_MEDICAO(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vOPER(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_TIPO_OPER(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_origem_processo(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_natureza_frete(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vInd_tipo_frete(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_MOV(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIDENT_MERC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_APUR(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_TFA(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_MOV_ST(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_AJ(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_DOC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NAT_REC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NAT_DED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_CRED_ORI(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_DESC_CRED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_VINC_CRED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NAT_EMP(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vCOD_TIPO_DOC(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_ORI_DED(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
function vIND_NAT_EVEN(const valor: TZeltraTexto): Boolean;
  stdcall; external ZeltraGenDLL;
{ END GENERATED exports }

{ The object layer. }
type
{$IFNDEF ZELTRA_OPERADORES}
  UnicodeString = WideString; { Delphi before 2009 }
  RawByteString = AnsiString;
{$ENDIF}

{$IFDEF ZELTRA_OPERADORES}
  { A text argument of TZeltraSessao: every string converts to it, and it
    holds the text's Windows-1252 bytes for the call. }
  TZeltraArgumento = record
  private
    FBytes: AnsiString; { 64-bit Free Pascal: a 32-bit length, then the text }
  public
    class operator Implicit(const Texto: UnicodeString): TZeltraArgumento;
    class operator Implicit(const Texto: RawByteString): TZeltraArgumento;
  end;
{$ELSE}
  TZeltraArgumento = WideString; { Delphi 7 converts the ANSI string to it }
{$ENDIF}

  { Raised by TZeltraSessao: a record the library rejected (Funcao names the
    writer, Relato holds the library's account, as UltimoRegistro gives it),
    a session that did not open (Funcao 'Inicia_ZELTRA'), or a text with a
    character Windows-1252 cannot hold (Funcao empty). }
  EZeltra = class(Exception)
  private
    FFuncao: string;
    FRelato: string;
  public
    constructor Recusa(const Funcao, Relato, Mensagem: string);
    property Funcao: string read FFuncao;
    property Relato: string read FRelato;
  end;

  { The library's session as an object: opened by the constructor (or by
    Inicia), closed by the destructor, so Free in a finally closes it. It
    closes only the session it opened itself. The library holds one session
    per process, so one TZeltraSessao at a time is open. Its record writers
    and validators take any string and pass it as Windows-1252. }
  TZeltraSessao = class
  private
    FAberta: Boolean;
    FExcecoes: Boolean;
    function Confere(const Funcao: string; Resposta: Integer): Integer;
  public
    { No session yet: Inicia opens it. }
    constructor Create(Excecoes: Boolean = False); overload;
    { Opens the session; raises EZeltra when it cannot (the library's notices
      say why), whatever Excecoes says. }
    constructor Create(const diretorioSaida, diretorioEntrada: TZeltraArgumento;
      Excecoes: Boolean = False); overload;
    destructor Destroy; override;
    { Inicia_ZELTRA: 0 when open; -1, or EZeltra with Excecoes, when not. }
    function Inicia(const diretorioSaida, diretorioEntrada: TZeltraArgumento): Integer;
    { Finaliza_ZELTRA, when this object opened the session. }
    procedure Finaliza;
    { Trata_ZELTRA: 0 when the line was written; -1, or EZeltra with
      Excecoes, when the library refused it. }
    function Trata(const linha: TZeltraArgumento): Integer;
    { Why the last record call was rejected, as the program's string. }
    function UltimoRegistro: string;
    property Aberta: Boolean read FAberta;
    { A rejected record raises EZeltra instead of answering -1. }
    property Excecoes: Boolean read FExcecoes write FExcecoes;

  { BEGIN GENERATED methods: scripts/regenerate writes this part from ZeltraGen.h }
    function RegistroA2(const dataMovimento, meioPagamento, codigoTipoDocumento, valor: TZeltraArgumento): Integer;
    function RegistroD1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroD2(const cnpj, numeroFabricacaoEcf, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf,
      cooImpressaoDav, numeroDav, dataEmissaoDav, tituloDav, valorTotalDav, cooDocumentoVinculado,
      numeroSequencialEcf, nomeCliente, cpfCnpjAdquirente: TZeltraArgumento): Integer;
    function RegistroD3(const numeroDav, dataInclusao, numeroItem, codigoProduto, descricaoProduto, quantidade,
      unidade, valorUnitario, valorDesconto, valorAcrescimo, valorTotalLiquido, codigoTotalizador,
      indicadorCancelamento: TZeltraArgumento): Integer;
    function RegistroD9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroE1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroE2(const cnpj, codigoMercadoria, descricaoMercadoria, unidade, mensuracaoEstoque,
      quantidadeEstoque: TZeltraArgumento): Integer;
    function RegistroE3(const numeroFabricacaoEcf, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, dataAtualizacao,
      horaAtualizacao: TZeltraArgumento): Integer;
    function RegistroE9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroP1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroP2(const cnpj, codigoMercadoria, descricaoMercadoria, unidade, indicadorArredondamento,
      indicadorProducao, situacaoTributaria, aliquota, valorUnitario: TZeltraArgumento): Integer;
    function RegistroP9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroC1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroC9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroN1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroN2(const numeroLaudo, nomeAplicativo, versaoAplicativo: TZeltraArgumento): Integer;
    function RegistroN3(const nomeArquivo, codigoAutenticacaoMd5: TZeltraArgumento): Integer;
    function RegistroN9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroT1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroT9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroF1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroF9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroM1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroM9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroL1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroL9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroG1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroG9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroB1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroB9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
    function RegistroU1(const cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial: TZeltraArgumento): Integer;
    function RegistroR01(const numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf,
      versaoSoftwareBasico, dataInstalacaoSoftwareBasico, horaInstalacaoSoftwareBasico, numeroOrdemEcf,
      cnpjEstabelecimento, inscricaoEstadualEstabelecimento, cnpjDesenvolvedora, inscricaoEstadualDesenvolvedora,
      inscricaoMunicipalDesenvolvedora, denominacaoDesenvolvedora, nomeComercialAplicativo, versaoAplicativo,
      md5ListaArquivos, dataInicioPeriodo, dataFimPeriodo, versaoEspecificacao: TZeltraArgumento): Integer;
    function RegistroR02(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, contadorReducaoZ,
      contadorOrdemOperacao, contadorReinicioOperacao, dataMovimento, dataEmissao, horaEmissao, valorAcumulado,
      incidenciaDescontoIssqn: TZeltraArgumento): Integer;
    function RegistroR03(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, contadorReducaoZ,
      codigoTotalizador, valorAcumulado: TZeltraArgumento): Integer;
    function RegistroR04(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, contadorDocumento, coo,
      dataInicioEmissao, valorTotal, desconto, tipoDesconto, acrescimo, tipoAcrescimo, valorTotalLiquido,
      indicadorCancelamento, cancelamentoAcrescimo, ordemDescontoAcrescimo, nomeAdquirente,
      cpfCnpjAdquirente: TZeltraArgumento): Integer;
    function RegistroR05(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo, contadorDocumento,
      numeroItem, codigoProduto, descricaoProduto, quantidade, unidade, valorUnitario, descontoItem, acrescimoItem,
      valorTotalLiquido, codigoTotalizador, indicadorCancelamento, quantidadeCancelada, valorCancelado,
      cancelamentoAcrescimo, indicadorArredondamento, indicadorProducao, casasDecimaisQuantidade,
      casasDecimaisValorUnitario: TZeltraArgumento): Integer;
    function RegistroR06(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo, gnf, grg, cdc,
      denominacao, dataFinalEmissao, horaFinalEmissao: TZeltraArgumento): Integer;
    function RegistroR07(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo, ccf, gnf,
      meioPagamento, valorPago, indicadorEstorno, valorEstornado: TZeltraArgumento): Integer;
    function RegistroC2(const cnpjEstabelecimento, identificadorAbastecimento, numeroTanque, numeroBomba,
      numeroBico, tipoCombustivel, dataAbastecimento, horaAbastecimento, encerranteInicial, encerranteFinal,
      statusAbastecimento, numeroFabricacaoEcf, dataCupom, horaCupom, cooCupom, numeroNotaFiscal,
      volume: TZeltraArgumento): Integer;
    function RegistroB2(const cnpjEstabelecimento, numeroBomba, numeroBico, dataSubstituicao, horaSubstituicao,
      motivo, cnpjEmpresaSubstituicao, cpfTecnico, lacresRemovidos, lacresAplicados, encerranteAntes,
      encerranteDepois: TZeltraArgumento): Integer;
    function RegistroT2(const cnpjEstabelecimento, dataMovimento, tipoDocumento, serie, primeiroBilhete,
      ultimoBilhete, numeroFabricacaoEcf, contadorReducaoZ, cfop, valorContabil, baseCalculo, aliquotaIcms,
      valorIcms, valorIsentas, valorOutras: TZeltraArgumento): Integer;
    function RegistroF2(const cnpjOrgaoDelegacao, cnpjEmpresaTransporte, localEmissao, numeroLinha, descricaoLinha,
      dataPartida, horaPartida, tipoViagem: TZeltraArgumento): Integer;
    function RegistroF3(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, ccf, coo, pontoOrigem,
      pontoDestino, valorTotal, situacaoTributaria, tipoServico, poltrona: TZeltraArgumento): Integer;
    function RegistroM2(const cnpjEmpresaTransporte, inscricaoEstadual, inscricaoMunicipal, numeroFabricacao,
      letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario, ccf, coo, dataEmissao, horaEmissao, modalidade,
      categoria, numeroLinha, pontoOrigem, pontoDestino, tipoServico, dataViagem, horaViagem, tipoViagem, poltrona,
      plataforma, motivoDesconto, valorTarifa, aliquotaIcms, valorPedagio, taxaEmbarque, valorTotal, formaPagamento,
      valorPago, nomePassageiro, documentoPassageiro, numeroSac, agenciaEmissora: TZeltraArgumento): Integer;
    function RegistroL2(const cnpjEmpresaTransporte, inscricaoEstadual, inscricaoMunicipal, numeroFabricacao,
      letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario, coo, gnf, grg, dataEmissao, horaEmissao,
      modalidade, categoria, numeroLinha, pontoOrigem, pontoDestino, tipoServico, dataViagem, horaViagem,
      tipoViagem, poltrona, plataforma, motivoDesconto, valorTarifa, valorPedagio, taxaEmbarque, valorTotal,
      formaPagamento, valorPago, nomePassageiro, documentoPassageiro, numeroSac,
      agenciaEmissora: TZeltraArgumento): Integer;
    function RegistroG2(const cnpjEstabelecimento, numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf,
      numeroCabine, dataMovimento, cooInicial, cooFinal, ccfInicial, ccfFinal, valor2EixosSimples,
      valor2EixosMotocicletas, valor2EixosDupla, valor3EixosSimples, valor3EixosDupla, valor4EixosSimples,
      valor4EixosDupla, valor5EixosDupla, valor6EixosDupla, valorOutrosVeiculos, valorTotalDia,
      quantidadeIsentos: TZeltraArgumento): Integer;
    class function vCNPJ(const valor: TZeltraArgumento): Boolean;
    class function vCPF(const valor: TZeltraArgumento): Boolean;
    class function vInscEst(const inscricao, uf: TZeltraArgumento): Boolean;
    class function vUF(const valor: TZeltraArgumento): Boolean;
    class function vCEP(const valor: TZeltraArgumento): Boolean;
    class function vCod_Municipio(const valor: TZeltraArgumento): Boolean;
    class function vCOD_CFOP(const valor: TZeltraArgumento): Boolean;
    class function vCOD_NCM(const valor: TZeltraArgumento): Boolean;
    class function vCOD_PAIS(const valor: TZeltraArgumento): Boolean;
    class function vCST_ICMS(const valor: TZeltraArgumento): Boolean;
    class function vIND_CANCEL(const valor: TZeltraArgumento): Boolean;
    class function vMENS_ESTOQUE(const valor: TZeltraArgumento): Boolean;
    class function vIND_TIPO_DESC_SUBT(const valor: TZeltraArgumento): Boolean;
    class function vIND_TIPO_ACRESC_SUBT(const valor: TZeltraArgumento): Boolean;
    class function vInd_ordem_aplicacao(const valor: TZeltraArgumento): Boolean;
    class function vIndicador_IAT(const valor: TZeltraArgumento): Boolean;
    class function vIndicador_IPPT(const valor: TZeltraArgumento): Boolean;
    class function vIndicador_Estorno(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_titulo_credito(const valor: TZeltraArgumento): Boolean;
    class function vCod_classific_item_4_4_2(const valor: TZeltraArgumento): Boolean;
    class function vCod_modelo_documento_fiscal_4_1_1(const valor: TZeltraArgumento): Boolean;
    class function vTIPO_MOV(const valor: TZeltraArgumento): Boolean;
    class function vCOD_DISP(const valor: TZeltraArgumento): Boolean;
    class function vTP_LIGACAO(const valor: TZeltraArgumento): Boolean;
    class function vCOD_GRUPO_TENSAO(const valor: TZeltraArgumento): Boolean;
    class function vTP_ASSINANTE(const valor: TZeltraArgumento): Boolean;
    class function vIND_NAT_PJ(const valor: TZeltraArgumento): Boolean;
    class function vCOD_INC_TRIB(const valor: TZeltraArgumento): Boolean;
    class function vCOD_TIPO_CONT(const valor: TZeltraArgumento): Boolean;
    class function vIND_APRO_CRED(const valor: TZeltraArgumento): Boolean;
    class function vIND_ST(const valor: TZeltraArgumento): Boolean;
    class function vCOD_TAB(const valor: TZeltraArgumento): Boolean;
    class function vLOC_EXE_SERV(const valor: TZeltraArgumento): Boolean;
    class function vNAT_BC_CRED(const valor: TZeltraArgumento): Boolean;
    class function vIND_ORIG_CRED(const valor: TZeltraArgumento): Boolean;
    class function vCST_PIS(const valor: TZeltraArgumento): Boolean;
    class function vCST_COFINS(const valor: TZeltraArgumento): Boolean;
    class function vCST_IPI(const valor: TZeltraArgumento): Boolean;
    class function vIND_PROC(const valor: TZeltraArgumento): Boolean;
    class function vIDENT_BEM_IMOB(const valor: TZeltraArgumento): Boolean;
    class function vIND_UTIL_BEM_IMOB(const valor: TZeltraArgumento): Boolean;
    class function vIND_NR_PARC(const valor: TZeltraArgumento): Boolean;
    class function vIND_TIP_OPER(const valor: TZeltraArgumento): Boolean;
    class function vUNID_IMOB(const valor: TZeltraArgumento): Boolean;
    class function vIND_CUS_INC(const valor: TZeltraArgumento): Boolean;
    class function vIND_PROC_CO(const valor: TZeltraArgumento): Boolean;
    class function vIND_NAT_RET(const valor: TZeltraArgumento): Boolean;
    class function vCOD_CRED(const valor: TZeltraArgumento): Boolean;
    class function vCOD_AJ(const valor: TZeltraArgumento): Boolean;
    class function vCOD_CONT(const valor: TZeltraArgumento): Boolean;
    class function vIND_TIP_COOP(const valor: TZeltraArgumento): Boolean;
    class function vNAT_CRED_DESC(const valor: TZeltraArgumento): Boolean;
    class function vIND_NAT_ACAO(const valor: TZeltraArgumento): Boolean;
    class function vIND_NATUREZA_ACAO(const valor: TZeltraArgumento): Boolean;
    class function vORIG_CRED(const valor: TZeltraArgumento): Boolean;
    class function vCod_classific_item_4_4_1(const valor: TZeltraArgumento): Boolean;
    class function vTIPO_ITEM(const valor: TZeltraArgumento): Boolean;
    class function vCOD_NAT_CC(const valor: TZeltraArgumento): Boolean;
    class function vTP_CHC(const valor: TZeltraArgumento): Boolean;
    class function vSituacao_Tributaria(const valor: TZeltraArgumento): Boolean;
    class function vInd_emitente_titulo(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_operacao(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_referencia_base(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_veiculo_transportador(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_transporte_carga_coletada(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_servico_prestado(const valor: TZeltraArgumento): Boolean;
    class function vMovimento(const valor: TZeltraArgumento): Boolean;
    class function vTIPO_ESCRIT(const valor: TZeltraArgumento): Boolean;
    class function vIND_ATIV(const valor: TZeltraArgumento): Boolean;
    class function vCOD_FIN(const valor: TZeltraArgumento): Boolean;
    class function vIND_PGTO(const valor: TZeltraArgumento): Boolean;
    class function vCOD_DOC_IMP(const valor: TZeltraArgumento): Boolean;
    class function vTP_PROD(const valor: TZeltraArgumento): Boolean;
    class function vIND_ARM(const valor: TZeltraArgumento): Boolean;
    class function vIND_VEIC_OPER(const valor: TZeltraArgumento): Boolean;
    class function vIND_FRT_RED(const valor: TZeltraArgumento): Boolean;
    class function vIND_NAV(const valor: TZeltraArgumento): Boolean;
    class function vIND_PROP(const valor: TZeltraArgumento): Boolean;
    class function vIND_DOC_Informe_tipo_documento(const valor: TZeltraArgumento): Boolean;
    class function vIND_CTA(const valor: TZeltraArgumento): Boolean;
    class function vCod_situacao_documento_fiscal(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_transporte(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_receita(const valor: TZeltraArgumento): Boolean;
    class function vInd_origem(const valor: TZeltraArgumento): Boolean;
    class function vIND_REC(const valor: TZeltraArgumento): Boolean;
    class function vInd_emitente_documento_fiscal(const valor: TZeltraArgumento): Boolean;
    class function vIND_OPER(const valor: TZeltraArgumento): Boolean;
    class function vTIPO_MEDICAO(const valor: TZeltraArgumento): Boolean;
    class function vOPER(const valor: TZeltraArgumento): Boolean;
    class function vIND_TIPO_OPER(const valor: TZeltraArgumento): Boolean;
    class function vInd_origem_processo(const valor: TZeltraArgumento): Boolean;
    class function vInd_natureza_frete(const valor: TZeltraArgumento): Boolean;
    class function vInd_tipo_frete(const valor: TZeltraArgumento): Boolean;
    class function vIND_MOV(const valor: TZeltraArgumento): Boolean;
    class function vIDENT_MERC(const valor: TZeltraArgumento): Boolean;
    class function vIND_APUR(const valor: TZeltraArgumento): Boolean;
    class function vIND_TFA(const valor: TZeltraArgumento): Boolean;
    class function vIND_MOV_ST(const valor: TZeltraArgumento): Boolean;
    class function vIND_AJ(const valor: TZeltraArgumento): Boolean;
    class function vIND_DOC(const valor: TZeltraArgumento): Boolean;
    class function vIND_NAT_REC(const valor: TZeltraArgumento): Boolean;
    class function vIND_NAT_DED(const valor: TZeltraArgumento): Boolean;
    class function vIND_CRED_ORI(const valor: TZeltraArgumento): Boolean;
    class function vIND_DESC_CRED(const valor: TZeltraArgumento): Boolean;
    class function vIND_VINC_CRED(const valor: TZeltraArgumento): Boolean;
    class function vIND_NAT_EMP(const valor: TZeltraArgumento): Boolean;
    class function vCOD_TIPO_DOC(const valor: TZeltraArgumento): Boolean;
    class function vIND_ORI_DED(const valor: TZeltraArgumento): Boolean;
    class function vIND_NAT_EVEN(const valor: TZeltraArgumento): Boolean;
  { END GENERATED methods }
  end;

{ A text of the library (a notice's Windows-1252 text) as the program's string. }
function ZeltraString(Texto: PAnsiChar): string;

implementation

{ Messages, as UTF-16 so that every compiler reads their accents alike. }
const
  SessaoNaoAbriu: UnicodeString = 'Inicia_ZELTRA recusado pela ZeltraGen: a sess'#$E3'o n'#$E3'o abriu ' +
    '(j'#$E1' h'#$E1' uma sess'#$E3'o aberta, ou uma pasta falta ou n'#$E3'o pode ser usada; os avisos da ' +
    'biblioteca dizem qual)';
  ForaDaWin1252: UnicodeString = 'Caractere que a Windows-1252 n'#$E3'o tem, U+';

{ The characters of Windows-1252's bytes $80..$9F; 0 where it has none. }
const
  Cp1252Altos: array[$80..$9F] of Word = (
    $20AC, 0, $201A, $0192, $201E, $2026, $2020, $2021, $02C6, $2030, $0160, $2039, $0152, 0, $017D, 0,
    0, $2018, $2019, $201C, $201D, $2022, $2013, $2014, $02DC, $2122, $0161, $203A, $0153, 0, $017E, $0178);

{$IF Defined(FPC) and Defined(CPU64)}
{ The text with a 32-bit length before it; an AnsiString always ends in a NUL. }
function Contado(const Texto: AnsiString): AnsiString;
var
  Length32: LongInt;
begin
  Length32 := Length(Texto);
  Result := '';
  SetLength(Result, 4 + Length32);
  Move(Length32, Result[1], 4);
  if Length32 > 0 then
    Move(Texto[1], Result[5], Length32);
end;

const
  KeptTexts = 64;

threadvar
  Kept: array[0..KeptTexts - 1] of AnsiString;
  NextKept: Integer;

function ZeltraTexto(const Texto: AnsiString): TZeltraTexto;
var
  Slot: ^AnsiString;
begin
  Slot := @Kept[NextKept];
  NextKept := (NextKept + 1) mod KeptTexts;
  Slot^ := Contado(Texto);
  Result := TZeltraTexto(PAnsiChar(Slot^) + 4);
end;
{$ELSE}
function Contado(const Texto: AnsiString): AnsiString;
begin
  Result := Texto;
end;

function ZeltraTexto(const Texto: AnsiString): TZeltraTexto;
begin
  Result := Texto;
end;
{$IFEND}

function UltimoRegistro: AnsiString;
var
  Size, Full: Integer;
begin
  Result := '';
  Size := 1024;
  repeat
    { An AnsiString holds one byte more than its length, for the NUL. }
    SetLength(Result, Size);
    Full := UltimoRegistro_ZELTRA(PAnsiChar(Result), Size + 1);
    if Full <= Size then
    begin
      SetLength(Result, Full);
      Exit;
    end;
    Size := Full;
  until False;
end;

{$IFDEF FPC}
{ The UTF-8 bytes of a UTF-16 text, in a string of the system's code page. }
function ParaUtf8(const Unicode: UnicodeString): string;
var
  I, Ponto, Feitos: Integer;

  procedure Acrescenta(B: Integer);
  begin
    Inc(Feitos);
    Result[Feitos] := AnsiChar(B);
  end;

begin
  Result := '';
  SetLength(Result, 3 * Length(Unicode));
  Feitos := 0;
  I := 1;
  while I <= Length(Unicode) do
  begin
    Ponto := Ord(Unicode[I]);
    if (Ponto >= $D800) and (Ponto < $DC00) and (I < Length(Unicode)) then
    begin
      Inc(I);
      Ponto := $10000 + (Ponto - $D800) shl 10 + (Ord(Unicode[I]) - $DC00);
    end;
    if Ponto < $80 then
      Acrescenta(Ponto)
    else if Ponto < $800 then
    begin
      Acrescenta($C0 or Ponto shr 6);
      Acrescenta($80 or Ponto and $3F);
    end
    else if Ponto < $10000 then
    begin
      Acrescenta($E0 or Ponto shr 12);
      Acrescenta($80 or Ponto shr 6 and $3F);
      Acrescenta($80 or Ponto and $3F);
    end
    else
    begin
      Acrescenta($F0 or Ponto shr 18);
      Acrescenta($80 or Ponto shr 12 and $3F);
      Acrescenta($80 or Ponto shr 6 and $3F);
      Acrescenta($80 or Ponto and $3F);
    end;
    Inc(I);
  end;
  SetLength(Result, Feitos);
end;
{$ENDIF}

{ A UTF-16 text as the program's string. }
function ParaPrograma(const Unicode: UnicodeString): string;
begin
{$IFDEF FPC}
  { Free Pascal converts to UTF-8 only with a widestring manager (cwstring on
    Linux), so the program's UTF-8 is made here: that of Lazarus, or that of a
    Linux program whose system names no code page. }
  if (DefaultSystemCodePage = 65001) or (DefaultSystemCodePage = 0) then
  begin
    Result := ParaUtf8(Unicode);
    Exit;
  end;
{$ENDIF}
  Result := string(Unicode);
end;

{ Windows-1252 bytes as the program's string. }
function DaWin1252(Texto: PAnsiChar; Tamanho: Integer): string;
var
  Unicode: UnicodeString;
  I, B: Integer;
begin
  Unicode := '';
  SetLength(Unicode, Tamanho);
  for I := 1 to Tamanho do
  begin
    B := Ord(Texto[I - 1]);
    if (B >= $80) and (B <= $9F) then
    begin
      if Cp1252Altos[B] <> 0 then
        B := Cp1252Altos[B]
      else
        B := $FFFD;
    end;
    Unicode[I] := WideChar(B);
  end;
  Result := ParaPrograma(Unicode);
end;

function ZeltraString(Texto: PAnsiChar): string;
begin
  if Texto = nil then
    Result := ''
  else
    Result := DaWin1252(Texto, StrLen(Texto));
end;

{ The Windows-1252 bytes of a UTF-16 text; EZeltra for a character it lacks. }
function Win1252(const Texto: UnicodeString): AnsiString;
var
  I, B: Integer;
begin
  Result := '';
  SetLength(Result, Length(Texto));
  for I := 1 to Length(Texto) do
  begin
    B := Ord(Texto[I]);
    if (B >= $80) and (B < $A0) or (B > $FF) then
    begin
      B := High(Cp1252Altos);
      while (B >= Low(Cp1252Altos)) and (Cp1252Altos[B] <> Ord(Texto[I])) do
        Dec(B);
      if B < Low(Cp1252Altos) then
        raise EZeltra.Recusa('', '', ParaPrograma(ForaDaWin1252 + UnicodeString(IntToHex(Ord(Texto[I]), 4)) +
          ': "' + Texto + '"'));
    end;
    Result[I] := AnsiChar(B);
  end;
end;

{$IFDEF ZELTRA_OPERADORES}
{ The UTF-16 text of UTF-8 bytes; False when they are not UTF-8. }
function DeUtf8(const Texto: RawByteString; out Unicode: UnicodeString): Boolean;
var
  I, Fim, Extra, K, Ponto, Lidos: Integer;
  B: Byte;
begin
  Result := False;
  Unicode := '';
  SetLength(Unicode, Length(Texto));
  Lidos := 0;
  I := 1;
  Fim := Length(Texto);
  while I <= Fim do
  begin
    B := Ord(Texto[I]);
    if B < $80 then
    begin
      Extra := 0;
      Ponto := B;
    end
    else if B and $E0 = $C0 then
    begin
      Extra := 1;
      Ponto := B and $1F;
    end
    else if B and $F0 = $E0 then
    begin
      Extra := 2;
      Ponto := B and $0F;
    end
    else if B and $F8 = $F0 then
    begin
      Extra := 3;
      Ponto := B and $07;
    end
    else
      Exit;
    if I + Extra > Fim then
      Exit;
    for K := 1 to Extra do
    begin
      B := Ord(Texto[I + K]);
      if B and $C0 <> $80 then
        Exit;
      Ponto := Ponto shl 6 or (B and $3F);
    end;
    Inc(I, Extra + 1);
    if Ponto > $FFFF then
    begin
      Dec(Ponto, $10000);
      Inc(Lidos);
      Unicode[Lidos] := WideChar($D800 + Ponto shr 10);
      Ponto := $DC00 + Ponto and $3FF;
    end;
    Inc(Lidos);
    Unicode[Lidos] := WideChar(Ponto);
  end;
  SetLength(Unicode, Lidos);
  Result := True;
end;

{ The Windows-1252 bytes of a text in its own code page: Windows-1252 itself
  (kept as it is), UTF-8, or another that the system converts. A text of the
  system's code page where the system names none (Free Pascal on Linux
  without cwstring) is read as UTF-8 when it is UTF-8, else as Windows-1252. }
function Win1252DeBytes(const Texto: RawByteString): AnsiString;
const
  PaginaDoSistema = 0;
  SemPagina = $FFFF;
  Windows1252 = 1252;
  Utf8 = 65001;
var
  Pagina: Word;
  I: Integer;
  SoAscii: Boolean;
  Unicode: UnicodeString;
begin
  SoAscii := True;
  for I := 1 to Length(Texto) do
    if Ord(Texto[I]) >= $80 then
      SoAscii := False;
  Pagina := StringCodePage(Texto);
  if Pagina = PaginaDoSistema then
    Pagina := DefaultSystemCodePage;
  if SoAscii or (Pagina = Windows1252) or (Pagina = SemPagina) then
    SetString(Result, PAnsiChar(Texto), Length(Texto))
  else if (Pagina = Utf8) or (Pagina = PaginaDoSistema) then
  begin
    if DeUtf8(Texto, Unicode) then
      Result := Win1252(Unicode)
    else
      SetString(Result, PAnsiChar(Texto), Length(Texto));
  end
  else
    Result := Win1252(UnicodeString(Texto));
end;

class operator TZeltraArgumento.Implicit(const Texto: UnicodeString): TZeltraArgumento;
begin
  Result.FBytes := Contado(Win1252(Texto));
end;

class operator TZeltraArgumento.Implicit(const Texto: RawByteString): TZeltraArgumento;
begin
  Result.FBytes := Contado(Win1252DeBytes(Texto));
end;

function TextoDe(const Argumento: TZeltraArgumento): TZeltraTexto;
begin
{$IF Defined(FPC) and Defined(CPU64)}
  Result := TZeltraTexto(PAnsiChar(Argumento.FBytes) + 4);
{$ELSE}
  Result := Argumento.FBytes;
{$IFEND}
end;
{$ELSE}
function TextoDe(const Argumento: TZeltraArgumento): TZeltraTexto;
begin
  Result := Win1252(Argumento);
end;
{$ENDIF}

constructor EZeltra.Recusa(const Funcao, Relato, Mensagem: string);
begin
  inherited Create(Mensagem);
  FFuncao := Funcao;
  FRelato := Relato;
end;

constructor TZeltraSessao.Create(Excecoes: Boolean);
begin
  inherited Create;
  FExcecoes := Excecoes;
end;

constructor TZeltraSessao.Create(const diretorioSaida, diretorioEntrada: TZeltraArgumento; Excecoes: Boolean);
begin
  inherited Create;
  FExcecoes := True;
  Inicia(diretorioSaida, diretorioEntrada);
  FExcecoes := Excecoes;
end;

destructor TZeltraSessao.Destroy;
begin
  Finaliza;
  inherited Destroy;
end;

function TZeltraSessao.Inicia(const diretorioSaida, diretorioEntrada: TZeltraArgumento): Integer;
begin
  Result := Inicia_ZELTRA(TextoDe(diretorioSaida), TextoDe(diretorioEntrada));
  if Result = 0 then
    FAberta := True
  else if FExcecoes then
    raise EZeltra.Recusa('Inicia_ZELTRA', '', ParaPrograma(SessaoNaoAbriu));
end;

procedure TZeltraSessao.Finaliza;
begin
  if FAberta then
  begin
    FAberta := False;
    Finaliza_ZELTRA;
  end;
end;

function TZeltraSessao.Trata(const linha: TZeltraArgumento): Integer;
begin
  Trata_ZELTRA(TextoDe(linha));
  Result := 0;
  if UltimoRegistro_ZELTRA(nil, 0) <> 0 then
    Result := -1;
  Result := Confere('Trata_ZELTRA', Result);
end;

function TZeltraSessao.UltimoRegistro: string;
var
  Bytes: AnsiString;
begin
  Bytes := ZeltraGen.UltimoRegistro;
  Result := DaWin1252(PAnsiChar(Bytes), Length(Bytes));
end;

function TZeltraSessao.Confere(const Funcao: string; Resposta: Integer): Integer;
var
  Relato: string;
begin
  Result := Resposta;
  if (Resposta <> 0) and FExcecoes then
  begin
    Relato := UltimoRegistro;
    raise EZeltra.Recusa(Funcao, Relato, Funcao + ' recusado pela ZeltraGen:' + sLineBreak + Relato);
  end;
end;

{ BEGIN GENERATED method-bodies: scripts/regenerate writes this part from ZeltraGen.h }
function TZeltraSessao.RegistroA2(const dataMovimento, meioPagamento, codigoTipoDocumento,
  valor: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroA2', ZeltraGen.RegistroA2(TextoDe(dataMovimento), TextoDe(meioPagamento),
    TextoDe(codigoTipoDocumento), TextoDe(valor)));
end;

function TZeltraSessao.RegistroD1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroD1', ZeltraGen.RegistroD1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroD2(const cnpj, numeroFabricacaoEcf, letraMfAdicional, tipoEcf, marcaEcf,
  modeloEcf, cooImpressaoDav, numeroDav, dataEmissaoDav, tituloDav, valorTotalDav, cooDocumentoVinculado,
  numeroSequencialEcf, nomeCliente, cpfCnpjAdquirente: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroD2', ZeltraGen.RegistroD2(TextoDe(cnpj), TextoDe(numeroFabricacaoEcf),
    TextoDe(letraMfAdicional), TextoDe(tipoEcf), TextoDe(marcaEcf), TextoDe(modeloEcf), TextoDe(cooImpressaoDav),
    TextoDe(numeroDav), TextoDe(dataEmissaoDav), TextoDe(tituloDav), TextoDe(valorTotalDav),
    TextoDe(cooDocumentoVinculado), TextoDe(numeroSequencialEcf), TextoDe(nomeCliente),
    TextoDe(cpfCnpjAdquirente)));
end;

function TZeltraSessao.RegistroD3(const numeroDav, dataInclusao, numeroItem, codigoProduto, descricaoProduto,
  quantidade, unidade, valorUnitario, valorDesconto, valorAcrescimo, valorTotalLiquido, codigoTotalizador,
  indicadorCancelamento: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroD3', ZeltraGen.RegistroD3(TextoDe(numeroDav), TextoDe(dataInclusao),
    TextoDe(numeroItem), TextoDe(codigoProduto), TextoDe(descricaoProduto), TextoDe(quantidade), TextoDe(unidade),
    TextoDe(valorUnitario), TextoDe(valorDesconto), TextoDe(valorAcrescimo), TextoDe(valorTotalLiquido),
    TextoDe(codigoTotalizador), TextoDe(indicadorCancelamento)));
end;

function TZeltraSessao.RegistroD9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroD9', ZeltraGen.RegistroD9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroE1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroE1', ZeltraGen.RegistroE1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroE2(const cnpj, codigoMercadoria, descricaoMercadoria, unidade, mensuracaoEstoque,
  quantidadeEstoque: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroE2', ZeltraGen.RegistroE2(TextoDe(cnpj), TextoDe(codigoMercadoria),
    TextoDe(descricaoMercadoria), TextoDe(unidade), TextoDe(mensuracaoEstoque), TextoDe(quantidadeEstoque)));
end;

function TZeltraSessao.RegistroE3(const numeroFabricacaoEcf, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf,
  dataAtualizacao, horaAtualizacao: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroE3', ZeltraGen.RegistroE3(TextoDe(numeroFabricacaoEcf), TextoDe(letraMfAdicional),
    TextoDe(tipoEcf), TextoDe(marcaEcf), TextoDe(modeloEcf), TextoDe(dataAtualizacao), TextoDe(horaAtualizacao)));
end;

function TZeltraSessao.RegistroE9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroE9', ZeltraGen.RegistroE9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroP1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroP1', ZeltraGen.RegistroP1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroP2(const cnpj, codigoMercadoria, descricaoMercadoria, unidade,
  indicadorArredondamento, indicadorProducao, situacaoTributaria, aliquota,
  valorUnitario: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroP2', ZeltraGen.RegistroP2(TextoDe(cnpj), TextoDe(codigoMercadoria),
    TextoDe(descricaoMercadoria), TextoDe(unidade), TextoDe(indicadorArredondamento), TextoDe(indicadorProducao),
    TextoDe(situacaoTributaria), TextoDe(aliquota), TextoDe(valorUnitario)));
end;

function TZeltraSessao.RegistroP9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroP9', ZeltraGen.RegistroP9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroC1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroC1', ZeltraGen.RegistroC1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroC9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroC9', ZeltraGen.RegistroC9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroN1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroN1', ZeltraGen.RegistroN1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroN2(const numeroLaudo, nomeAplicativo,
  versaoAplicativo: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroN2', ZeltraGen.RegistroN2(TextoDe(numeroLaudo), TextoDe(nomeAplicativo),
    TextoDe(versaoAplicativo)));
end;

function TZeltraSessao.RegistroN3(const nomeArquivo, codigoAutenticacaoMd5: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroN3', ZeltraGen.RegistroN3(TextoDe(nomeArquivo), TextoDe(codigoAutenticacaoMd5)));
end;

function TZeltraSessao.RegistroN9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroN9', ZeltraGen.RegistroN9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroT1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroT1', ZeltraGen.RegistroT1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroT9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroT9', ZeltraGen.RegistroT9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroF1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroF1', ZeltraGen.RegistroF1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroF9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroF9', ZeltraGen.RegistroF9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroM1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroM1', ZeltraGen.RegistroM1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroM9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroM9', ZeltraGen.RegistroM9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroL1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroL1', ZeltraGen.RegistroL1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroL9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroL9', ZeltraGen.RegistroL9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroG1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroG1', ZeltraGen.RegistroG1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroG9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroG9', ZeltraGen.RegistroG9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroB1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroB1', ZeltraGen.RegistroB1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroB9(const cnpj, inscricaoEstadual: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroB9', ZeltraGen.RegistroB9(TextoDe(cnpj), TextoDe(inscricaoEstadual)));
end;

function TZeltraSessao.RegistroU1(const cnpj, inscricaoEstadual, inscricaoMunicipal,
  razaoSocial: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroU1', ZeltraGen.RegistroU1(TextoDe(cnpj), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(razaoSocial)));
end;

function TZeltraSessao.RegistroR01(const numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf,
  versaoSoftwareBasico, dataInstalacaoSoftwareBasico, horaInstalacaoSoftwareBasico, numeroOrdemEcf,
  cnpjEstabelecimento, inscricaoEstadualEstabelecimento, cnpjDesenvolvedora, inscricaoEstadualDesenvolvedora,
  inscricaoMunicipalDesenvolvedora, denominacaoDesenvolvedora, nomeComercialAplicativo, versaoAplicativo,
  md5ListaArquivos, dataInicioPeriodo, dataFimPeriodo, versaoEspecificacao: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroR01', ZeltraGen.RegistroR01(TextoDe(numeroFabricacao), TextoDe(letraMfAdicional),
    TextoDe(tipoEcf), TextoDe(marcaEcf), TextoDe(modeloEcf), TextoDe(versaoSoftwareBasico),
    TextoDe(dataInstalacaoSoftwareBasico), TextoDe(horaInstalacaoSoftwareBasico), TextoDe(numeroOrdemEcf),
    TextoDe(cnpjEstabelecimento), TextoDe(inscricaoEstadualEstabelecimento), TextoDe(cnpjDesenvolvedora),
    TextoDe(inscricaoEstadualDesenvolvedora), TextoDe(inscricaoMunicipalDesenvolvedora),
    TextoDe(denominacaoDesenvolvedora), TextoDe(nomeComercialAplicativo), TextoDe(versaoAplicativo),
    TextoDe(md5ListaArquivos), TextoDe(dataInicioPeriodo), TextoDe(dataFimPeriodo), TextoDe(versaoEspecificacao)));
end;

function TZeltraSessao.RegistroR02(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
  contadorReducaoZ, contadorOrdemOperacao, contadorReinicioOperacao, dataMovimento, dataEmissao, horaEmissao,
  valorAcumulado, incidenciaDescontoIssqn: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroR02', ZeltraGen.RegistroR02(TextoDe(numeroFabricacao), TextoDe(letraMfAdicional),
    TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(contadorReducaoZ), TextoDe(contadorOrdemOperacao),
    TextoDe(contadorReinicioOperacao), TextoDe(dataMovimento), TextoDe(dataEmissao), TextoDe(horaEmissao),
    TextoDe(valorAcumulado), TextoDe(incidenciaDescontoIssqn)));
end;

function TZeltraSessao.RegistroR03(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
  contadorReducaoZ, codigoTotalizador, valorAcumulado: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroR03', ZeltraGen.RegistroR03(TextoDe(numeroFabricacao), TextoDe(letraMfAdicional),
    TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(contadorReducaoZ), TextoDe(codigoTotalizador),
    TextoDe(valorAcumulado)));
end;

function TZeltraSessao.RegistroR04(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
  contadorDocumento, coo, dataInicioEmissao, valorTotal, desconto, tipoDesconto, acrescimo, tipoAcrescimo,
  valorTotalLiquido, indicadorCancelamento, cancelamentoAcrescimo, ordemDescontoAcrescimo, nomeAdquirente,
  cpfCnpjAdquirente: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroR04', ZeltraGen.RegistroR04(TextoDe(numeroFabricacao), TextoDe(letraMfAdicional),
    TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(contadorDocumento), TextoDe(coo),
    TextoDe(dataInicioEmissao), TextoDe(valorTotal), TextoDe(desconto), TextoDe(tipoDesconto), TextoDe(acrescimo),
    TextoDe(tipoAcrescimo), TextoDe(valorTotalLiquido), TextoDe(indicadorCancelamento),
    TextoDe(cancelamentoAcrescimo), TextoDe(ordemDescontoAcrescimo), TextoDe(nomeAdquirente),
    TextoDe(cpfCnpjAdquirente)));
end;

function TZeltraSessao.RegistroR05(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo,
  contadorDocumento, numeroItem, codigoProduto, descricaoProduto, quantidade, unidade, valorUnitario,
  descontoItem, acrescimoItem, valorTotalLiquido, codigoTotalizador, indicadorCancelamento, quantidadeCancelada,
  valorCancelado, cancelamentoAcrescimo, indicadorArredondamento, indicadorProducao, casasDecimaisQuantidade,
  casasDecimaisValorUnitario: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroR05', ZeltraGen.RegistroR05(TextoDe(numeroFabricacao), TextoDe(letraMfAdicional),
    TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(coo), TextoDe(contadorDocumento), TextoDe(numeroItem),
    TextoDe(codigoProduto), TextoDe(descricaoProduto), TextoDe(quantidade), TextoDe(unidade),
    TextoDe(valorUnitario), TextoDe(descontoItem), TextoDe(acrescimoItem), TextoDe(valorTotalLiquido),
    TextoDe(codigoTotalizador), TextoDe(indicadorCancelamento), TextoDe(quantidadeCancelada),
    TextoDe(valorCancelado), TextoDe(cancelamentoAcrescimo), TextoDe(indicadorArredondamento),
    TextoDe(indicadorProducao), TextoDe(casasDecimaisQuantidade), TextoDe(casasDecimaisValorUnitario)));
end;

function TZeltraSessao.RegistroR06(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo, gnf,
  grg, cdc, denominacao, dataFinalEmissao, horaFinalEmissao: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroR06', ZeltraGen.RegistroR06(TextoDe(numeroFabricacao), TextoDe(letraMfAdicional),
    TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(coo), TextoDe(gnf), TextoDe(grg), TextoDe(cdc),
    TextoDe(denominacao), TextoDe(dataFinalEmissao), TextoDe(horaFinalEmissao)));
end;

function TZeltraSessao.RegistroR07(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, coo, ccf,
  gnf, meioPagamento, valorPago, indicadorEstorno, valorEstornado: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroR07', ZeltraGen.RegistroR07(TextoDe(numeroFabricacao), TextoDe(letraMfAdicional),
    TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(coo), TextoDe(ccf), TextoDe(gnf), TextoDe(meioPagamento),
    TextoDe(valorPago), TextoDe(indicadorEstorno), TextoDe(valorEstornado)));
end;

function TZeltraSessao.RegistroC2(const cnpjEstabelecimento, identificadorAbastecimento, numeroTanque,
  numeroBomba, numeroBico, tipoCombustivel, dataAbastecimento, horaAbastecimento, encerranteInicial,
  encerranteFinal, statusAbastecimento, numeroFabricacaoEcf, dataCupom, horaCupom, cooCupom, numeroNotaFiscal,
  volume: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroC2', ZeltraGen.RegistroC2(TextoDe(cnpjEstabelecimento),
    TextoDe(identificadorAbastecimento), TextoDe(numeroTanque), TextoDe(numeroBomba), TextoDe(numeroBico),
    TextoDe(tipoCombustivel), TextoDe(dataAbastecimento), TextoDe(horaAbastecimento), TextoDe(encerranteInicial),
    TextoDe(encerranteFinal), TextoDe(statusAbastecimento), TextoDe(numeroFabricacaoEcf), TextoDe(dataCupom),
    TextoDe(horaCupom), TextoDe(cooCupom), TextoDe(numeroNotaFiscal), TextoDe(volume)));
end;

function TZeltraSessao.RegistroB2(const cnpjEstabelecimento, numeroBomba, numeroBico, dataSubstituicao,
  horaSubstituicao, motivo, cnpjEmpresaSubstituicao, cpfTecnico, lacresRemovidos, lacresAplicados,
  encerranteAntes, encerranteDepois: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroB2', ZeltraGen.RegistroB2(TextoDe(cnpjEstabelecimento), TextoDe(numeroBomba),
    TextoDe(numeroBico), TextoDe(dataSubstituicao), TextoDe(horaSubstituicao), TextoDe(motivo),
    TextoDe(cnpjEmpresaSubstituicao), TextoDe(cpfTecnico), TextoDe(lacresRemovidos), TextoDe(lacresAplicados),
    TextoDe(encerranteAntes), TextoDe(encerranteDepois)));
end;

function TZeltraSessao.RegistroT2(const cnpjEstabelecimento, dataMovimento, tipoDocumento, serie,
  primeiroBilhete, ultimoBilhete, numeroFabricacaoEcf, contadorReducaoZ, cfop, valorContabil, baseCalculo,
  aliquotaIcms, valorIcms, valorIsentas, valorOutras: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroT2', ZeltraGen.RegistroT2(TextoDe(cnpjEstabelecimento), TextoDe(dataMovimento),
    TextoDe(tipoDocumento), TextoDe(serie), TextoDe(primeiroBilhete), TextoDe(ultimoBilhete),
    TextoDe(numeroFabricacaoEcf), TextoDe(contadorReducaoZ), TextoDe(cfop), TextoDe(valorContabil),
    TextoDe(baseCalculo), TextoDe(aliquotaIcms), TextoDe(valorIcms), TextoDe(valorIsentas), TextoDe(valorOutras)));
end;

function TZeltraSessao.RegistroF2(const cnpjOrgaoDelegacao, cnpjEmpresaTransporte, localEmissao, numeroLinha,
  descricaoLinha, dataPartida, horaPartida, tipoViagem: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroF2', ZeltraGen.RegistroF2(TextoDe(cnpjOrgaoDelegacao), TextoDe(cnpjEmpresaTransporte),
    TextoDe(localEmissao), TextoDe(numeroLinha), TextoDe(descricaoLinha), TextoDe(dataPartida),
    TextoDe(horaPartida), TextoDe(tipoViagem)));
end;

function TZeltraSessao.RegistroF3(const numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, ccf, coo,
  pontoOrigem, pontoDestino, valorTotal, situacaoTributaria, tipoServico, poltrona: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroF3', ZeltraGen.RegistroF3(TextoDe(numeroFabricacao), TextoDe(letraMfAdicional),
    TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(ccf), TextoDe(coo), TextoDe(pontoOrigem),
    TextoDe(pontoDestino), TextoDe(valorTotal), TextoDe(situacaoTributaria), TextoDe(tipoServico),
    TextoDe(poltrona)));
end;

function TZeltraSessao.RegistroM2(const cnpjEmpresaTransporte, inscricaoEstadual, inscricaoMunicipal,
  numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario, ccf, coo, dataEmissao,
  horaEmissao, modalidade, categoria, numeroLinha, pontoOrigem, pontoDestino, tipoServico, dataViagem,
  horaViagem, tipoViagem, poltrona, plataforma, motivoDesconto, valorTarifa, aliquotaIcms, valorPedagio,
  taxaEmbarque, valorTotal, formaPagamento, valorPago, nomePassageiro, documentoPassageiro, numeroSac,
  agenciaEmissora: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroM2', ZeltraGen.RegistroM2(TextoDe(cnpjEmpresaTransporte), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(numeroFabricacao), TextoDe(letraMfAdicional), TextoDe(tipoEcf),
    TextoDe(marcaEcf), TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(ccf), TextoDe(coo), TextoDe(dataEmissao),
    TextoDe(horaEmissao), TextoDe(modalidade), TextoDe(categoria), TextoDe(numeroLinha), TextoDe(pontoOrigem),
    TextoDe(pontoDestino), TextoDe(tipoServico), TextoDe(dataViagem), TextoDe(horaViagem), TextoDe(tipoViagem),
    TextoDe(poltrona), TextoDe(plataforma), TextoDe(motivoDesconto), TextoDe(valorTarifa), TextoDe(aliquotaIcms),
    TextoDe(valorPedagio), TextoDe(taxaEmbarque), TextoDe(valorTotal), TextoDe(formaPagamento), TextoDe(valorPago),
    TextoDe(nomePassageiro), TextoDe(documentoPassageiro), TextoDe(numeroSac), TextoDe(agenciaEmissora)));
end;

function TZeltraSessao.RegistroL2(const cnpjEmpresaTransporte, inscricaoEstadual, inscricaoMunicipal,
  numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario, coo, gnf, grg, dataEmissao,
  horaEmissao, modalidade, categoria, numeroLinha, pontoOrigem, pontoDestino, tipoServico, dataViagem,
  horaViagem, tipoViagem, poltrona, plataforma, motivoDesconto, valorTarifa, valorPedagio, taxaEmbarque,
  valorTotal, formaPagamento, valorPago, nomePassageiro, documentoPassageiro, numeroSac,
  agenciaEmissora: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroL2', ZeltraGen.RegistroL2(TextoDe(cnpjEmpresaTransporte), TextoDe(inscricaoEstadual),
    TextoDe(inscricaoMunicipal), TextoDe(numeroFabricacao), TextoDe(letraMfAdicional), TextoDe(tipoEcf),
    TextoDe(marcaEcf), TextoDe(modeloEcf), TextoDe(numeroUsuario), TextoDe(coo), TextoDe(gnf), TextoDe(grg),
    TextoDe(dataEmissao), TextoDe(horaEmissao), TextoDe(modalidade), TextoDe(categoria), TextoDe(numeroLinha),
    TextoDe(pontoOrigem), TextoDe(pontoDestino), TextoDe(tipoServico), TextoDe(dataViagem), TextoDe(horaViagem),
    TextoDe(tipoViagem), TextoDe(poltrona), TextoDe(plataforma), TextoDe(motivoDesconto), TextoDe(valorTarifa),
    TextoDe(valorPedagio), TextoDe(taxaEmbarque), TextoDe(valorTotal), TextoDe(formaPagamento), TextoDe(valorPago),
    TextoDe(nomePassageiro), TextoDe(documentoPassageiro), TextoDe(numeroSac), TextoDe(agenciaEmissora)));
end;

function TZeltraSessao.RegistroG2(const cnpjEstabelecimento, numeroFabricacao, letraMfAdicional, tipoEcf,
  marcaEcf, modeloEcf, numeroCabine, dataMovimento, cooInicial, cooFinal, ccfInicial, ccfFinal,
  valor2EixosSimples, valor2EixosMotocicletas, valor2EixosDupla, valor3EixosSimples, valor3EixosDupla,
  valor4EixosSimples, valor4EixosDupla, valor5EixosDupla, valor6EixosDupla, valorOutrosVeiculos, valorTotalDia,
  quantidadeIsentos: TZeltraArgumento): Integer;
begin
  Result := Confere('RegistroG2', ZeltraGen.RegistroG2(TextoDe(cnpjEstabelecimento), TextoDe(numeroFabricacao),
    TextoDe(letraMfAdicional), TextoDe(tipoEcf), TextoDe(marcaEcf), TextoDe(modeloEcf), TextoDe(numeroCabine),
    TextoDe(dataMovimento), TextoDe(cooInicial), TextoDe(cooFinal), TextoDe(ccfInicial), TextoDe(ccfFinal),
    TextoDe(valor2EixosSimples), TextoDe(valor2EixosMotocicletas), TextoDe(valor2EixosDupla),
    TextoDe(valor3EixosSimples), TextoDe(valor3EixosDupla), TextoDe(valor4EixosSimples), TextoDe(valor4EixosDupla),
    TextoDe(valor5EixosDupla), TextoDe(valor6EixosDupla), TextoDe(valorOutrosVeiculos), TextoDe(valorTotalDia),
    TextoDe(quantidadeIsentos)));
end;

class function TZeltraSessao.vCNPJ(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCNPJ(TextoDe(valor));
end;

class function TZeltraSessao.vCPF(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCPF(TextoDe(valor));
end;

class function TZeltraSessao.vInscEst(const inscricao, uf: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInscEst(TextoDe(inscricao), TextoDe(uf));
end;

class function TZeltraSessao.vUF(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vUF(TextoDe(valor));
end;

class function TZeltraSessao.vCEP(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCEP(TextoDe(valor));
end;

class function TZeltraSessao.vCod_Municipio(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCod_Municipio(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_CFOP(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_CFOP(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_NCM(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_NCM(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_PAIS(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_PAIS(TextoDe(valor));
end;

class function TZeltraSessao.vCST_ICMS(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCST_ICMS(TextoDe(valor));
end;

class function TZeltraSessao.vIND_CANCEL(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_CANCEL(TextoDe(valor));
end;

class function TZeltraSessao.vMENS_ESTOQUE(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vMENS_ESTOQUE(TextoDe(valor));
end;

class function TZeltraSessao.vIND_TIPO_DESC_SUBT(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_TIPO_DESC_SUBT(TextoDe(valor));
end;

class function TZeltraSessao.vIND_TIPO_ACRESC_SUBT(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_TIPO_ACRESC_SUBT(TextoDe(valor));
end;

class function TZeltraSessao.vInd_ordem_aplicacao(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_ordem_aplicacao(TextoDe(valor));
end;

class function TZeltraSessao.vIndicador_IAT(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIndicador_IAT(TextoDe(valor));
end;

class function TZeltraSessao.vIndicador_IPPT(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIndicador_IPPT(TextoDe(valor));
end;

class function TZeltraSessao.vIndicador_Estorno(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIndicador_Estorno(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_titulo_credito(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_titulo_credito(TextoDe(valor));
end;

class function TZeltraSessao.vCod_classific_item_4_4_2(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCod_classific_item_4_4_2(TextoDe(valor));
end;

class function TZeltraSessao.vCod_modelo_documento_fiscal_4_1_1(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCod_modelo_documento_fiscal_4_1_1(TextoDe(valor));
end;

class function TZeltraSessao.vTIPO_MOV(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vTIPO_MOV(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_DISP(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_DISP(TextoDe(valor));
end;

class function TZeltraSessao.vTP_LIGACAO(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vTP_LIGACAO(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_GRUPO_TENSAO(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_GRUPO_TENSAO(TextoDe(valor));
end;

class function TZeltraSessao.vTP_ASSINANTE(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vTP_ASSINANTE(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NAT_PJ(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NAT_PJ(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_INC_TRIB(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_INC_TRIB(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_TIPO_CONT(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_TIPO_CONT(TextoDe(valor));
end;

class function TZeltraSessao.vIND_APRO_CRED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_APRO_CRED(TextoDe(valor));
end;

class function TZeltraSessao.vIND_ST(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_ST(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_TAB(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_TAB(TextoDe(valor));
end;

class function TZeltraSessao.vLOC_EXE_SERV(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vLOC_EXE_SERV(TextoDe(valor));
end;

class function TZeltraSessao.vNAT_BC_CRED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vNAT_BC_CRED(TextoDe(valor));
end;

class function TZeltraSessao.vIND_ORIG_CRED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_ORIG_CRED(TextoDe(valor));
end;

class function TZeltraSessao.vCST_PIS(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCST_PIS(TextoDe(valor));
end;

class function TZeltraSessao.vCST_COFINS(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCST_COFINS(TextoDe(valor));
end;

class function TZeltraSessao.vCST_IPI(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCST_IPI(TextoDe(valor));
end;

class function TZeltraSessao.vIND_PROC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_PROC(TextoDe(valor));
end;

class function TZeltraSessao.vIDENT_BEM_IMOB(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIDENT_BEM_IMOB(TextoDe(valor));
end;

class function TZeltraSessao.vIND_UTIL_BEM_IMOB(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_UTIL_BEM_IMOB(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NR_PARC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NR_PARC(TextoDe(valor));
end;

class function TZeltraSessao.vIND_TIP_OPER(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_TIP_OPER(TextoDe(valor));
end;

class function TZeltraSessao.vUNID_IMOB(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vUNID_IMOB(TextoDe(valor));
end;

class function TZeltraSessao.vIND_CUS_INC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_CUS_INC(TextoDe(valor));
end;

class function TZeltraSessao.vIND_PROC_CO(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_PROC_CO(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NAT_RET(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NAT_RET(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_CRED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_CRED(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_AJ(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_AJ(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_CONT(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_CONT(TextoDe(valor));
end;

class function TZeltraSessao.vIND_TIP_COOP(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_TIP_COOP(TextoDe(valor));
end;

class function TZeltraSessao.vNAT_CRED_DESC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vNAT_CRED_DESC(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NAT_ACAO(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NAT_ACAO(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NATUREZA_ACAO(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NATUREZA_ACAO(TextoDe(valor));
end;

class function TZeltraSessao.vORIG_CRED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vORIG_CRED(TextoDe(valor));
end;

class function TZeltraSessao.vCod_classific_item_4_4_1(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCod_classific_item_4_4_1(TextoDe(valor));
end;

class function TZeltraSessao.vTIPO_ITEM(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vTIPO_ITEM(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_NAT_CC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_NAT_CC(TextoDe(valor));
end;

class function TZeltraSessao.vTP_CHC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vTP_CHC(TextoDe(valor));
end;

class function TZeltraSessao.vSituacao_Tributaria(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vSituacao_Tributaria(TextoDe(valor));
end;

class function TZeltraSessao.vInd_emitente_titulo(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_emitente_titulo(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_operacao(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_operacao(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_referencia_base(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_referencia_base(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_veiculo_transportador(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_veiculo_transportador(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_transporte_carga_coletada(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_transporte_carga_coletada(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_servico_prestado(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_servico_prestado(TextoDe(valor));
end;

class function TZeltraSessao.vMovimento(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vMovimento(TextoDe(valor));
end;

class function TZeltraSessao.vTIPO_ESCRIT(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vTIPO_ESCRIT(TextoDe(valor));
end;

class function TZeltraSessao.vIND_ATIV(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_ATIV(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_FIN(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_FIN(TextoDe(valor));
end;

class function TZeltraSessao.vIND_PGTO(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_PGTO(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_DOC_IMP(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_DOC_IMP(TextoDe(valor));
end;

class function TZeltraSessao.vTP_PROD(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vTP_PROD(TextoDe(valor));
end;

class function TZeltraSessao.vIND_ARM(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_ARM(TextoDe(valor));
end;

class function TZeltraSessao.vIND_VEIC_OPER(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_VEIC_OPER(TextoDe(valor));
end;

class function TZeltraSessao.vIND_FRT_RED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_FRT_RED(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NAV(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NAV(TextoDe(valor));
end;

class function TZeltraSessao.vIND_PROP(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_PROP(TextoDe(valor));
end;

class function TZeltraSessao.vIND_DOC_Informe_tipo_documento(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_DOC_Informe_tipo_documento(TextoDe(valor));
end;

class function TZeltraSessao.vIND_CTA(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_CTA(TextoDe(valor));
end;

class function TZeltraSessao.vCod_situacao_documento_fiscal(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCod_situacao_documento_fiscal(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_transporte(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_transporte(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_receita(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_receita(TextoDe(valor));
end;

class function TZeltraSessao.vInd_origem(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_origem(TextoDe(valor));
end;

class function TZeltraSessao.vIND_REC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_REC(TextoDe(valor));
end;

class function TZeltraSessao.vInd_emitente_documento_fiscal(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_emitente_documento_fiscal(TextoDe(valor));
end;

class function TZeltraSessao.vIND_OPER(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_OPER(TextoDe(valor));
end;

class function TZeltraSessao.vTIPO_MEDICAO(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vTIPO_MEDICAO(TextoDe(valor));
end;

class function TZeltraSessao.vOPER(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vOPER(TextoDe(valor));
end;

class function TZeltraSessao.vIND_TIPO_OPER(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_TIPO_OPER(TextoDe(valor));
end;

class function TZeltraSessao.vInd_origem_processo(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_origem_processo(TextoDe(valor));
end;

class function TZeltraSessao.vInd_natureza_frete(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_natureza_frete(TextoDe(valor));
end;

class function TZeltraSessao.vInd_tipo_frete(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vInd_tipo_frete(TextoDe(valor));
end;

class function TZeltraSessao.vIND_MOV(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_MOV(TextoDe(valor));
end;

class function TZeltraSessao.vIDENT_MERC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIDENT_MERC(TextoDe(valor));
end;

class function TZeltraSessao.vIND_APUR(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_APUR(TextoDe(valor));
end;

class function TZeltraSessao.vIND_TFA(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_TFA(TextoDe(valor));
end;

class function TZeltraSessao.vIND_MOV_ST(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_MOV_ST(TextoDe(valor));
end;

class function TZeltraSessao.vIND_AJ(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_AJ(TextoDe(valor));
end;

class function TZeltraSessao.vIND_DOC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_DOC(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NAT_REC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NAT_REC(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NAT_DED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NAT_DED(TextoDe(valor));
end;

class function TZeltraSessao.vIND_CRED_ORI(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_CRED_ORI(TextoDe(valor));
end;

class function TZeltraSessao.vIND_DESC_CRED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_DESC_CRED(TextoDe(valor));
end;

class function TZeltraSessao.vIND_VINC_CRED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_VINC_CRED(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NAT_EMP(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NAT_EMP(TextoDe(valor));
end;

class function TZeltraSessao.vCOD_TIPO_DOC(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vCOD_TIPO_DOC(TextoDe(valor));
end;

class function TZeltraSessao.vIND_ORI_DED(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_ORI_DED(TextoDe(valor));
end;

class function TZeltraSessao.vIND_NAT_EVEN(const valor: TZeltraArgumento): Boolean;
begin
  Result := ZeltraGen.vIND_NAT_EVEN(TextoDe(valor));
end;
{ END GENERATED method-bodies }

end.
