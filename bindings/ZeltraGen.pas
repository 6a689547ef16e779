{
  ZeltraGen for Delphi and Free Pascal: every export of ZeltraGen.dll.

  Add this unit to the project and put ZeltraGen.dll beside the program (the
  32-bit DLL for a 32-bit program, the 64-bit one for a 64-bit program).

  Texts. The library takes each text as a counted Windows-1252 string: a
  pointer to the first character, with the text's length as a 32-bit integer
  in the four bytes before it. A 32-bit Delphi or Free Pascal AnsiString is
  exactly that (its length sits just before its first character), and so is a
  64-bit Delphi AnsiString (its length stays a 32-bit integer there): the
  exports take "const AnsiString" parameters and an AnsiString is passed as it
  is, with no copy. Keep the texts in AnsiString (not UnicodeString) variables,
  or let Delphi convert a string to the system's ANSI code page, which is
  Windows-1252 on a Brazilian Windows.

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

interface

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
    instead of a message box; see DefineAviso_ZELTRA. }
  TZeltraAviso = procedure(Texto: PAnsiChar; Contexto: Pointer); stdcall;

{ The text as the exports take it (see above). }
function ZeltraTexto(const Texto: AnsiString): TZeltraTexto;

{ Why the last record call was rejected: UltimoRegistro_ZELTRA into a string
  of the right size. Empty for a record accepted without observations. }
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

implementation

{$IF Defined(FPC) and Defined(CPU64)}
const
  KeptTexts = 64;

threadvar
  Kept: array[0..KeptTexts - 1] of AnsiString;
  NextKept: Integer;

function ZeltraTexto(const Texto: AnsiString): TZeltraTexto;
var
  Length32: LongInt;
  Slot: ^AnsiString;
begin
  Length32 := Length(Texto);
  Slot := @Kept[NextKept];
  NextKept := (NextKept + 1) mod KeptTexts;
  { Four bytes of length, the text; an AnsiString always ends in a NUL. }
  SetLength(Slot^, 4 + Length32);
  Move(Length32, Slot^[1], 4);
  if Length32 > 0 then
    Move(Texto[1], Slot^[5], Length32);
  Result := TZeltraTexto(PAnsiChar(Slot^) + 4);
end;
{$ELSE}
function ZeltraTexto(const Texto: AnsiString): TZeltraTexto;
begin
  Result := Texto;
end;
{$IFEND}

function UltimoRegistro: AnsiString;
var
  Size, Full: Integer;
begin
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

end.
