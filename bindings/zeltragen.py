"""ZeltraGen para Python: todas as funções da biblioteca, com ctypes.

    import datetime
    from decimal import Decimal
    import zeltragen

    with zeltragen.Sessao("C:\\PDV\\saida", "C:\\PDV\\entrada", excecoes=True) as sessao:
        sessao.RegistroA2(datetime.date(2011, 8, 28), "Dinheiro", "1", valor=Decimal("100.00"))

Sessao(diretorioSaida, diretorioEntrada) abre a sessão (Inicia_ZELTRA; se ela
não abre, lança ErroZeltra) e a fecha (Finaliza_ZELTRA) ao sair do bloco with,
também quando o bloco lança uma exceção, ou em fechar(). Com excecoes=True, um
registro recusado lança ErroZeltra com o relato da biblioteca; sem ele, cada
função devolve 0 ou -1 como a biblioteca, e ultimo_registro() diz o motivo.

ZeltraGen() dá as mesmas funções sem abrir sessão. Ela carrega a ZeltraGen.dll
no Windows (com os mesmos bits do Python) e a libzeltragen.so nos outros
sistemas: da pasta deste módulo quando está lá (o pacote instalado a traz),
senão pela busca do sistema (PATH, LD_LIBRARY_PATH); ZeltraGen(caminho) carrega
esse arquivo.

Valores. Cada argumento tem o nome que tem no ZeltraGen.h. Um texto (str) vai
em Windows-1252 (um caractere que ela não tem lança UnicodeEncodeError) e bytes
vão como estão; None é o texto vazio. Num campo numérico também vale um número:
um int vai com os seus dígitos, como o texto: 10050 grava 10050, que num campo
de duas casas decimais é 100,50. Um Decimal é o valor com a vírgula: só vale
onde o leiaute diz as casas decimais do campo (a documentação de cada função
diz quais), e Decimal("100.50") grava 10050 num campo de duas casas; um
Decimal com mais casas que o campo é recusado (ValueError), como um número
negativo. Um float é sempre recusado (TypeError): ele não guarda centavos
exatos; use Decimal("19.99"). Num campo de data vale um datetime.date, que vai
como AAAA-MM-DD, e num campo de hora (HHMMSS) um datetime.time. Os
validadores devolvem True ou False.
"""

import ctypes
import datetime
import decimal
import os
import struct
import sys
from typing import Any, Union

__all__ = ["ZeltraGen", "Sessao", "ErroZeltra", "AVISO", "texto", "ZELTRAGEN_VERSION"]

_WINDOWS = sys.platform == "win32"
_FUNCTION_TYPE = ctypes.WINFUNCTYPE if _WINDOWS else ctypes.CFUNCTYPE

# The notice callback: aviso(texto, contexto), texto the notice as Windows-1252
# bytes; see DefineAviso_ZELTRA.
AVISO = _FUNCTION_TYPE(None, ctypes.c_char_p, ctypes.c_void_p)

# The types of the arguments: a text; a numeric field's value; the value of a numeric field whose layout states
# its decimals; a date field's value; a time field's value (HHMMSS).
Texto = Union[str, bytes, None]
Numero = Union[str, bytes, int, None]
Valor = Union[str, bytes, int, decimal.Decimal, None]
Data = Union[str, bytes, datetime.date, None]
Hora = Union[str, bytes, int, datetime.time, None]


def texto(valor):
    """O texto contado de valor (str ou bytes): um buffer ctypes de 4 + n + 1
    bytes, o tamanho, os bytes e um NUL. Passe ctypes.addressof(buffer) + 4 e
    mantenha o buffer vivo até a chamada voltar."""
    if valor is None:
        valor = b""
    elif isinstance(valor, str):
        valor = valor.encode("cp1252")
    elif not isinstance(valor, (bytes, bytearray)):
        raise TypeError("texto espera str ou bytes, não " + type(valor).__name__)
    return ctypes.create_string_buffer(struct.pack("<i", len(valor)) + bytes(valor), 4 + len(valor) + 1)


def _campo(valor, nome, tipo, casas):
    """The text a record writer's argument nome passes: numbers and dates of
    the field's kind turned into the text the library reads; anything that
    cannot be passed exactly is refused."""
    if valor is None or isinstance(valor, (str, bytes, bytearray)):
        return valor
    if tipo == "time" and isinstance(valor, datetime.time):
        return f"{valor.hour:02d}{valor.minute:02d}{valor.second:02d}"
    if tipo in ("numeric", "time"):
        if isinstance(valor, (bool, float)):
            raise TypeError(f"{nome}: um {type(valor).__name__} não vale como número de campo "
                            f"({valor!r}): passe Decimal(\"...\"), int ou o texto dos dígitos")
        if isinstance(valor, int):
            if valor < 0:
                raise ValueError(f"{nome}: o campo numérico não tem sinal, e {valor} é negativo")
            return str(valor)
        if isinstance(valor, decimal.Decimal):
            if casas is None:
                raise TypeError(f"{nome}: o leiaute não diz as casas decimais deste campo: passe os dígitos, "
                                f"sem separador (int ou texto), não Decimal({str(valor)!r})")
            if not valor.is_finite() or valor < 0:
                raise ValueError(f"{nome}: {valor} não é um valor sem sinal")
            digitos = valor.scaleb(casas)
            if digitos != digitos.to_integral_value() or digitos.scaleb(-casas) != valor:
                raise ValueError(f"{nome}: {valor} tem mais de {casas} casas decimais, as do campo")
            return str(int(digitos))
    if tipo == "date" and isinstance(valor, datetime.date):
        return f"{valor.year:04d}-{valor.month:02d}-{valor.day:02d}"
    aceitos = {"numeric": "str, bytes, int ou Decimal", "date": "str, bytes ou datetime.date",
               "time": "str, bytes, int ou datetime.time"}
    raise TypeError(f"{nome}: o campo recebe {aceitos.get(tipo, 'str ou bytes')}, não {type(valor).__name__}")


# Argument kinds of the exports and how each is passed.
_ARGUMENT_TYPES = {
    "texto": ctypes.c_void_p,
    "int32": ctypes.c_int32,
    "buffer": ctypes.c_void_p,
    "ponteiro": ctypes.c_void_p,
    "aviso": AVISO,
}
_RESULT_TYPES = {"int32": ctypes.c_int32, "bool": ctypes.c_uint8, "void": None}

# The notice function the library holds: one for the process, as the library's.
_aviso = None


# BEGIN GENERATED exports: scripts/regenerate writes this part from ZeltraGen.h
ZELTRAGEN_VERSION = "1.0.0"  # what Versao_ZELTRA answers

# Every export: name, result and "kind name" of each argument.
_EXPORTS = (
    # Session and version
    ("Inicia_ZELTRA", "int32", ("texto diretorioSaida", "texto diretorioEntrada")),
    ("Finaliza_ZELTRA", "void", ()),
    ("Trata_ZELTRA", "void", ("texto linha",)),
    ("Info_Versao", "int32", ()),
    ("Versao_ZELTRA", "int32", ("buffer buffer", "int32 tamanho")),
    # Extensions
    ("DefineAviso_ZELTRA", "void", ("aviso aviso", "ponteiro contexto")),
    ("DefineTabela_ZELTRA", "int32", ("texto tipo", "texto caminho")),
    ("UltimoRegistro_ZELTRA", "int32", ("buffer buffer", "int32 tamanho")),
    # Record writers
    ("RegistroA2", "int32", ("texto dataMovimento", "texto meioPagamento", "texto codigoTipoDocumento",
        "texto valor")),
    ("RegistroD1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroD2", "int32", ("texto cnpj", "texto numeroFabricacaoEcf", "texto letraMfAdicional",
        "texto tipoEcf", "texto marcaEcf", "texto modeloEcf", "texto cooImpressaoDav", "texto numeroDav",
        "texto dataEmissaoDav", "texto tituloDav", "texto valorTotalDav", "texto cooDocumentoVinculado",
        "texto numeroSequencialEcf", "texto nomeCliente", "texto cpfCnpjAdquirente")),
    ("RegistroD3", "int32", ("texto numeroDav", "texto dataInclusao", "texto numeroItem",
        "texto codigoProduto", "texto descricaoProduto", "texto quantidade", "texto unidade",
        "texto valorUnitario", "texto valorDesconto", "texto valorAcrescimo", "texto valorTotalLiquido",
        "texto codigoTotalizador", "texto indicadorCancelamento")),
    ("RegistroD9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroE1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroE2", "int32", ("texto cnpj", "texto codigoMercadoria", "texto descricaoMercadoria",
        "texto unidade", "texto mensuracaoEstoque", "texto quantidadeEstoque")),
    ("RegistroE3", "int32", ("texto numeroFabricacaoEcf", "texto letraMfAdicional", "texto tipoEcf",
        "texto marcaEcf", "texto modeloEcf", "texto dataAtualizacao", "texto horaAtualizacao")),
    ("RegistroE9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroP1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroP2", "int32", ("texto cnpj", "texto codigoMercadoria", "texto descricaoMercadoria",
        "texto unidade", "texto indicadorArredondamento", "texto indicadorProducao",
        "texto situacaoTributaria", "texto aliquota", "texto valorUnitario")),
    ("RegistroP9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroC1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroC9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroN1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroN2", "int32", ("texto numeroLaudo", "texto nomeAplicativo", "texto versaoAplicativo")),
    ("RegistroN3", "int32", ("texto nomeArquivo", "texto codigoAutenticacaoMd5")),
    ("RegistroN9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroT1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroT9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroF1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroF9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroM1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroM9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroL1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroL9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroG1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroG9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroB1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroB9", "int32", ("texto cnpj", "texto inscricaoEstadual")),
    ("RegistroU1", "int32", ("texto cnpj", "texto inscricaoEstadual", "texto inscricaoMunicipal",
        "texto razaoSocial")),
    ("RegistroR01", "int32", ("texto numeroFabricacao", "texto letraMfAdicional", "texto tipoEcf",
        "texto marcaEcf", "texto modeloEcf", "texto versaoSoftwareBasico",
        "texto dataInstalacaoSoftwareBasico", "texto horaInstalacaoSoftwareBasico", "texto numeroOrdemEcf",
        "texto cnpjEstabelecimento", "texto inscricaoEstadualEstabelecimento", "texto cnpjDesenvolvedora",
        "texto inscricaoEstadualDesenvolvedora", "texto inscricaoMunicipalDesenvolvedora",
        "texto denominacaoDesenvolvedora", "texto nomeComercialAplicativo", "texto versaoAplicativo",
        "texto md5ListaArquivos", "texto dataInicioPeriodo", "texto dataFimPeriodo",
        "texto versaoEspecificacao")),
    ("RegistroR02", "int32", ("texto numeroFabricacao", "texto letraMfAdicional", "texto modeloEcf",
        "texto numeroUsuario", "texto contadorReducaoZ", "texto contadorOrdemOperacao",
        "texto contadorReinicioOperacao", "texto dataMovimento", "texto dataEmissao", "texto horaEmissao",
        "texto valorAcumulado", "texto incidenciaDescontoIssqn")),
    ("RegistroR03", "int32", ("texto numeroFabricacao", "texto letraMfAdicional", "texto modeloEcf",
        "texto numeroUsuario", "texto contadorReducaoZ", "texto codigoTotalizador", "texto valorAcumulado")),
    ("RegistroR04", "int32", ("texto numeroFabricacao", "texto letraMfAdicional", "texto modeloEcf",
        "texto numeroUsuario", "texto contadorDocumento", "texto coo", "texto dataInicioEmissao",
        "texto valorTotal", "texto desconto", "texto tipoDesconto", "texto acrescimo", "texto tipoAcrescimo",
        "texto valorTotalLiquido", "texto indicadorCancelamento", "texto cancelamentoAcrescimo",
        "texto ordemDescontoAcrescimo", "texto nomeAdquirente", "texto cpfCnpjAdquirente")),
    ("RegistroR05", "int32", ("texto numeroFabricacao", "texto letraMfAdicional", "texto modeloEcf",
        "texto numeroUsuario", "texto coo", "texto contadorDocumento", "texto numeroItem",
        "texto codigoProduto", "texto descricaoProduto", "texto quantidade", "texto unidade",
        "texto valorUnitario", "texto descontoItem", "texto acrescimoItem", "texto valorTotalLiquido",
        "texto codigoTotalizador", "texto indicadorCancelamento", "texto quantidadeCancelada",
        "texto valorCancelado", "texto cancelamentoAcrescimo", "texto indicadorArredondamento",
        "texto indicadorProducao", "texto casasDecimaisQuantidade", "texto casasDecimaisValorUnitario")),
    ("RegistroR06", "int32", ("texto numeroFabricacao", "texto letraMfAdicional", "texto modeloEcf",
        "texto numeroUsuario", "texto coo", "texto gnf", "texto grg", "texto cdc", "texto denominacao",
        "texto dataFinalEmissao", "texto horaFinalEmissao")),
    ("RegistroR07", "int32", ("texto numeroFabricacao", "texto letraMfAdicional", "texto modeloEcf",
        "texto numeroUsuario", "texto coo", "texto ccf", "texto gnf", "texto meioPagamento",
        "texto valorPago", "texto indicadorEstorno", "texto valorEstornado")),
    ("RegistroC2", "int32", ("texto cnpjEstabelecimento", "texto identificadorAbastecimento",
        "texto numeroTanque", "texto numeroBomba", "texto numeroBico", "texto tipoCombustivel",
        "texto dataAbastecimento", "texto horaAbastecimento", "texto encerranteInicial",
        "texto encerranteFinal", "texto statusAbastecimento", "texto numeroFabricacaoEcf", "texto dataCupom",
        "texto horaCupom", "texto cooCupom", "texto numeroNotaFiscal", "texto volume")),
    ("RegistroB2", "int32", ("texto cnpjEstabelecimento", "texto numeroBomba", "texto numeroBico",
        "texto dataSubstituicao", "texto horaSubstituicao", "texto motivo", "texto cnpjEmpresaSubstituicao",
        "texto cpfTecnico", "texto lacresRemovidos", "texto lacresAplicados", "texto encerranteAntes",
        "texto encerranteDepois")),
    ("RegistroT2", "int32", ("texto cnpjEstabelecimento", "texto dataMovimento", "texto tipoDocumento",
        "texto serie", "texto primeiroBilhete", "texto ultimoBilhete", "texto numeroFabricacaoEcf",
        "texto contadorReducaoZ", "texto cfop", "texto valorContabil", "texto baseCalculo",
        "texto aliquotaIcms", "texto valorIcms", "texto valorIsentas", "texto valorOutras")),
    ("RegistroF2", "int32", ("texto cnpjOrgaoDelegacao", "texto cnpjEmpresaTransporte", "texto localEmissao",
        "texto numeroLinha", "texto descricaoLinha", "texto dataPartida", "texto horaPartida",
        "texto tipoViagem")),
    ("RegistroF3", "int32", ("texto numeroFabricacao", "texto letraMfAdicional", "texto modeloEcf",
        "texto numeroUsuario", "texto ccf", "texto coo", "texto pontoOrigem", "texto pontoDestino",
        "texto valorTotal", "texto situacaoTributaria", "texto tipoServico", "texto poltrona")),
    ("RegistroM2", "int32", ("texto cnpjEmpresaTransporte", "texto inscricaoEstadual",
        "texto inscricaoMunicipal", "texto numeroFabricacao", "texto letraMfAdicional", "texto tipoEcf",
        "texto marcaEcf", "texto modeloEcf", "texto numeroUsuario", "texto ccf", "texto coo",
        "texto dataEmissao", "texto horaEmissao", "texto modalidade", "texto categoria", "texto numeroLinha",
        "texto pontoOrigem", "texto pontoDestino", "texto tipoServico", "texto dataViagem",
        "texto horaViagem", "texto tipoViagem", "texto poltrona", "texto plataforma", "texto motivoDesconto",
        "texto valorTarifa", "texto aliquotaIcms", "texto valorPedagio", "texto taxaEmbarque",
        "texto valorTotal", "texto formaPagamento", "texto valorPago", "texto nomePassageiro",
        "texto documentoPassageiro", "texto numeroSac", "texto agenciaEmissora")),
    ("RegistroL2", "int32", ("texto cnpjEmpresaTransporte", "texto inscricaoEstadual",
        "texto inscricaoMunicipal", "texto numeroFabricacao", "texto letraMfAdicional", "texto tipoEcf",
        "texto marcaEcf", "texto modeloEcf", "texto numeroUsuario", "texto coo", "texto gnf", "texto grg",
        "texto dataEmissao", "texto horaEmissao", "texto modalidade", "texto categoria", "texto numeroLinha",
        "texto pontoOrigem", "texto pontoDestino", "texto tipoServico", "texto dataViagem",
        "texto horaViagem", "texto tipoViagem", "texto poltrona", "texto plataforma", "texto motivoDesconto",
        "texto valorTarifa", "texto valorPedagio", "texto taxaEmbarque", "texto valorTotal",
        "texto formaPagamento", "texto valorPago", "texto nomePassageiro", "texto documentoPassageiro",
        "texto numeroSac", "texto agenciaEmissora")),
    ("RegistroG2", "int32", ("texto cnpjEstabelecimento", "texto numeroFabricacao", "texto letraMfAdicional",
        "texto tipoEcf", "texto marcaEcf", "texto modeloEcf", "texto numeroCabine", "texto dataMovimento",
        "texto cooInicial", "texto cooFinal", "texto ccfInicial", "texto ccfFinal",
        "texto valor2EixosSimples", "texto valor2EixosMotocicletas", "texto valor2EixosDupla",
        "texto valor3EixosSimples", "texto valor3EixosDupla", "texto valor4EixosSimples",
        "texto valor4EixosDupla", "texto valor5EixosDupla", "texto valor6EixosDupla",
        "texto valorOutrosVeiculos", "texto valorTotalDia", "texto quantidadeIsentos")),
    # Validators
    ("vCNPJ", "bool", ("texto valor",)),
    ("vCPF", "bool", ("texto valor",)),
    ("vInscEst", "bool", ("texto inscricao", "texto uf")),
    ("vUF", "bool", ("texto valor",)),
    ("vCEP", "bool", ("texto valor",)),
    ("vCod_Municipio", "bool", ("texto valor",)),
    ("vCOD_CFOP", "bool", ("texto valor",)),
    ("vCOD_NCM", "bool", ("texto valor",)),
    ("vCOD_PAIS", "bool", ("texto valor",)),
    ("vCST_ICMS", "bool", ("texto valor",)),
    ("vIND_CANCEL", "bool", ("texto valor",)),
    ("vMENS_ESTOQUE", "bool", ("texto valor",)),
    ("vIND_TIPO_DESC_SUBT", "bool", ("texto valor",)),
    ("vIND_TIPO_ACRESC_SUBT", "bool", ("texto valor",)),
    ("vInd_ordem_aplicacao", "bool", ("texto valor",)),
    ("vIndicador_IAT", "bool", ("texto valor",)),
    ("vIndicador_IPPT", "bool", ("texto valor",)),
    ("vIndicador_Estorno", "bool", ("texto valor",)),
    ("vInd_tipo_titulo_credito", "bool", ("texto valor",)),
    ("vCod_classific_item_4_4_2", "bool", ("texto valor",)),
    ("vCod_modelo_documento_fiscal_4_1_1", "bool", ("texto valor",)),
    ("vTIPO_MOV", "bool", ("texto valor",)),
    ("vCOD_DISP", "bool", ("texto valor",)),
    ("vTP_LIGACAO", "bool", ("texto valor",)),
    ("vCOD_GRUPO_TENSAO", "bool", ("texto valor",)),
    ("vTP_ASSINANTE", "bool", ("texto valor",)),
    ("vIND_NAT_PJ", "bool", ("texto valor",)),
    ("vCOD_INC_TRIB", "bool", ("texto valor",)),
    ("vCOD_TIPO_CONT", "bool", ("texto valor",)),
    ("vIND_APRO_CRED", "bool", ("texto valor",)),
    ("vIND_ST", "bool", ("texto valor",)),
    ("vCOD_TAB", "bool", ("texto valor",)),
    ("vLOC_EXE_SERV", "bool", ("texto valor",)),
    ("vNAT_BC_CRED", "bool", ("texto valor",)),
    ("vIND_ORIG_CRED", "bool", ("texto valor",)),
    ("vCST_PIS", "bool", ("texto valor",)),
    ("vCST_COFINS", "bool", ("texto valor",)),
    ("vCST_IPI", "bool", ("texto valor",)),
    ("vIND_PROC", "bool", ("texto valor",)),
    ("vIDENT_BEM_IMOB", "bool", ("texto valor",)),
    ("vIND_UTIL_BEM_IMOB", "bool", ("texto valor",)),
    ("vIND_NR_PARC", "bool", ("texto valor",)),
    ("vIND_TIP_OPER", "bool", ("texto valor",)),
    ("vUNID_IMOB", "bool", ("texto valor",)),
    ("vIND_CUS_INC", "bool", ("texto valor",)),
    ("vIND_PROC_CO", "bool", ("texto valor",)),
    ("vIND_NAT_RET", "bool", ("texto valor",)),
    ("vCOD_CRED", "bool", ("texto valor",)),
    ("vCOD_AJ", "bool", ("texto valor",)),
    ("vCOD_CONT", "bool", ("texto valor",)),
    ("vIND_TIP_COOP", "bool", ("texto valor",)),
    ("vNAT_CRED_DESC", "bool", ("texto valor",)),
    ("vIND_NAT_ACAO", "bool", ("texto valor",)),
    ("vIND_NATUREZA_ACAO", "bool", ("texto valor",)),
    ("vORIG_CRED", "bool", ("texto valor",)),
    ("vCod_classific_item_4_4_1", "bool", ("texto valor",)),
    ("vTIPO_ITEM", "bool", ("texto valor",)),
    ("vCOD_NAT_CC", "bool", ("texto valor",)),
    ("vTP_CHC", "bool", ("texto valor",)),
    ("vSituacao_Tributaria", "bool", ("texto valor",)),
    ("vInd_emitente_titulo", "bool", ("texto valor",)),
    ("vInd_tipo_operacao", "bool", ("texto valor",)),
    ("vInd_tipo_referencia_base", "bool", ("texto valor",)),
    ("vInd_tipo_veiculo_transportador", "bool", ("texto valor",)),
    ("vInd_tipo_transporte_carga_coletada", "bool", ("texto valor",)),
    ("vInd_tipo_servico_prestado", "bool", ("texto valor",)),
    ("vMovimento", "bool", ("texto valor",)),
    ("vTIPO_ESCRIT", "bool", ("texto valor",)),
    ("vIND_ATIV", "bool", ("texto valor",)),
    ("vCOD_FIN", "bool", ("texto valor",)),
    ("vIND_PGTO", "bool", ("texto valor",)),
    ("vCOD_DOC_IMP", "bool", ("texto valor",)),
    ("vTP_PROD", "bool", ("texto valor",)),
    ("vIND_ARM", "bool", ("texto valor",)),
    ("vIND_VEIC_OPER", "bool", ("texto valor",)),
    ("vIND_FRT_RED", "bool", ("texto valor",)),
    ("vIND_NAV", "bool", ("texto valor",)),
    ("vIND_PROP", "bool", ("texto valor",)),
    ("vIND_DOC_Informe_tipo_documento", "bool", ("texto valor",)),
    ("vIND_CTA", "bool", ("texto valor",)),
    ("vCod_situacao_documento_fiscal", "bool", ("texto valor",)),
    ("vInd_tipo_transporte", "bool", ("texto valor",)),
    ("vInd_tipo_receita", "bool", ("texto valor",)),
    ("vInd_origem", "bool", ("texto valor",)),
    ("vIND_REC", "bool", ("texto valor",)),
    ("vInd_emitente_documento_fiscal", "bool", ("texto valor",)),
    ("vIND_OPER", "bool", ("texto valor",)),
    ("vTIPO_MEDICAO", "bool", ("texto valor",)),
    ("vOPER", "bool", ("texto valor",)),
    ("vIND_TIPO_OPER", "bool", ("texto valor",)),
    ("vInd_origem_processo", "bool", ("texto valor",)),
    ("vInd_natureza_frete", "bool", ("texto valor",)),
    ("vInd_tipo_frete", "bool", ("texto valor",)),
    ("vIND_MOV", "bool", ("texto valor",)),
    ("vIDENT_MERC", "bool", ("texto valor",)),
    ("vIND_APUR", "bool", ("texto valor",)),
    ("vIND_TFA", "bool", ("texto valor",)),
    ("vIND_MOV_ST", "bool", ("texto valor",)),
    ("vIND_AJ", "bool", ("texto valor",)),
    ("vIND_DOC", "bool", ("texto valor",)),
    ("vIND_NAT_REC", "bool", ("texto valor",)),
    ("vIND_NAT_DED", "bool", ("texto valor",)),
    ("vIND_CRED_ORI", "bool", ("texto valor",)),
    ("vIND_DESC_CRED", "bool", ("texto valor",)),
    ("vIND_VINC_CRED", "bool", ("texto valor",)),
    ("vIND_NAT_EMP", "bool", ("texto valor",)),
    ("vCOD_TIPO_DOC", "bool", ("texto valor",)),
    ("vIND_ORI_DED", "bool", ("texto valor",)),
    ("vIND_NAT_EVEN", "bool", ("texto valor",)),
)

# Each record writer's arguments: name, what the field takes (alpha, numeric, date, or time: a numeric
# HHMMSS) and the decimals the layout states (None: it states none).
_CAMPOS = {
    "RegistroA2": (("dataMovimento", "date", None), ("meioPagamento", "alpha", None),
        ("codigoTipoDocumento", "alpha", None), ("valor", "numeric", 2)),
    "RegistroD1": (("cnpj", "alpha", None), ("inscricaoEstadual", "numeric", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroD2": (("cnpj", "numeric", None), ("numeroFabricacaoEcf", "alpha", None),
        ("letraMfAdicional", "alpha", None), ("tipoEcf", "alpha", None), ("marcaEcf", "alpha", None),
        ("modeloEcf", "alpha", None), ("cooImpressaoDav", "numeric", None), ("numeroDav", "alpha", None),
        ("dataEmissaoDav", "date", None), ("tituloDav", "alpha", None), ("valorTotalDav", "numeric", 2),
        ("cooDocumentoVinculado", "numeric", None), ("numeroSequencialEcf", "numeric", None),
        ("nomeCliente", "alpha", None), ("cpfCnpjAdquirente", "numeric", None)),
    "RegistroD3": (("numeroDav", "numeric", None), ("dataInclusao", "date", None),
        ("numeroItem", "numeric", None), ("codigoProduto", "alpha", None),
        ("descricaoProduto", "alpha", None), ("quantidade", "numeric", None), ("unidade", "alpha", None),
        ("valorUnitario", "numeric", None), ("valorDesconto", "numeric", 2), ("valorAcrescimo", "numeric", 2),
        ("valorTotalLiquido", "numeric", 2), ("codigoTotalizador", "alpha", None),
        ("indicadorCancelamento", "alpha", None)),
    "RegistroD9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroE1": (("cnpj", "alpha", None), ("inscricaoEstadual", "numeric", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroE2": (("cnpj", "numeric", None), ("codigoMercadoria", "alpha", None),
        ("descricaoMercadoria", "alpha", None), ("unidade", "alpha", None),
        ("mensuracaoEstoque", "alpha", None), ("quantidadeEstoque", "numeric", 3)),
    "RegistroE3": (("numeroFabricacaoEcf", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("tipoEcf", "alpha", None), ("marcaEcf", "alpha", None), ("modeloEcf", "alpha", None),
        ("dataAtualizacao", "date", None), ("horaAtualizacao", "time", None)),
    "RegistroE9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroP1": (("cnpj", "alpha", None), ("inscricaoEstadual", "numeric", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroP2": (("cnpj", "numeric", None), ("codigoMercadoria", "alpha", None),
        ("descricaoMercadoria", "alpha", None), ("unidade", "alpha", None),
        ("indicadorArredondamento", "alpha", None), ("indicadorProducao", "alpha", None),
        ("situacaoTributaria", "alpha", None), ("aliquota", "numeric", None),
        ("valorUnitario", "numeric", 2)),
    "RegistroP9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroC1": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroC9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroN1": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroN2": (("numeroLaudo", "alpha", None), ("nomeAplicativo", "alpha", None),
        ("versaoAplicativo", "alpha", None)),
    "RegistroN3": (("nomeArquivo", "alpha", None), ("codigoAutenticacaoMd5", "alpha", None)),
    "RegistroN9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroT1": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroT9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroF1": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroF9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroM1": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroM9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroL1": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroL9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroG1": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroG9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroB1": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroB9": (("cnpj", "numeric", None), ("inscricaoEstadual", "alpha", None)),
    "RegistroU1": (("cnpj", "alpha", None), ("inscricaoEstadual", "numeric", None),
        ("inscricaoMunicipal", "alpha", None), ("razaoSocial", "alpha", None)),
    "RegistroR01": (("numeroFabricacao", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("tipoEcf", "alpha", None), ("marcaEcf", "alpha", None), ("modeloEcf", "alpha", None),
        ("versaoSoftwareBasico", "alpha", None), ("dataInstalacaoSoftwareBasico", "date", None),
        ("horaInstalacaoSoftwareBasico", "time", None), ("numeroOrdemEcf", "alpha", None),
        ("cnpjEstabelecimento", "numeric", None), ("inscricaoEstadualEstabelecimento", "alpha", None),
        ("cnpjDesenvolvedora", "numeric", None), ("inscricaoEstadualDesenvolvedora", "numeric", None),
        ("inscricaoMunicipalDesenvolvedora", "numeric", None), ("denominacaoDesenvolvedora", "alpha", None),
        ("nomeComercialAplicativo", "alpha", None), ("versaoAplicativo", "alpha", None),
        ("md5ListaArquivos", "alpha", None), ("dataInicioPeriodo", "date", None),
        ("dataFimPeriodo", "date", None), ("versaoEspecificacao", "alpha", None)),
    "RegistroR02": (("numeroFabricacao", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None),
        ("contadorReducaoZ", "numeric", None), ("contadorOrdemOperacao", "numeric", None),
        ("contadorReinicioOperacao", "numeric", None), ("dataMovimento", "date", None),
        ("dataEmissao", "date", None), ("horaEmissao", "time", None), ("valorAcumulado", "numeric", 2),
        ("incidenciaDescontoIssqn", "alpha", None)),
    "RegistroR03": (("numeroFabricacao", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None),
        ("contadorReducaoZ", "numeric", None), ("codigoTotalizador", "alpha", None),
        ("valorAcumulado", "numeric", 2)),
    "RegistroR04": (("numeroFabricacao", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None),
        ("contadorDocumento", "numeric", None), ("coo", "numeric", None), ("dataInicioEmissao", "date", None),
        ("valorTotal", "numeric", 2), ("desconto", "numeric", 2), ("tipoDesconto", "alpha", None),
        ("acrescimo", "numeric", 2), ("tipoAcrescimo", "alpha", None), ("valorTotalLiquido", "numeric", 2),
        ("indicadorCancelamento", "alpha", None), ("cancelamentoAcrescimo", "numeric", None),
        ("ordemDescontoAcrescimo", "alpha", None), ("nomeAdquirente", "alpha", None),
        ("cpfCnpjAdquirente", "numeric", None)),
    "RegistroR05": (("numeroFabricacao", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None), ("coo", "numeric", None),
        ("contadorDocumento", "numeric", None), ("numeroItem", "numeric", None),
        ("codigoProduto", "alpha", None), ("descricaoProduto", "alpha", None),
        ("quantidade", "numeric", None), ("unidade", "alpha", None), ("valorUnitario", "numeric", None),
        ("descontoItem", "numeric", 2), ("acrescimoItem", "numeric", 2), ("valorTotalLiquido", "numeric", 2),
        ("codigoTotalizador", "alpha", None), ("indicadorCancelamento", "alpha", None),
        ("quantidadeCancelada", "numeric", None), ("valorCancelado", "numeric", None),
        ("cancelamentoAcrescimo", "numeric", None), ("indicadorArredondamento", "alpha", None),
        ("indicadorProducao", "alpha", None), ("casasDecimaisQuantidade", "numeric", None),
        ("casasDecimaisValorUnitario", "numeric", None)),
    "RegistroR06": (("numeroFabricacao", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None), ("coo", "numeric", None),
        ("gnf", "numeric", None), ("grg", "numeric", None), ("cdc", "numeric", None),
        ("denominacao", "alpha", None), ("dataFinalEmissao", "date", None),
        ("horaFinalEmissao", "time", None)),
    "RegistroR07": (("numeroFabricacao", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None), ("coo", "numeric", None),
        ("ccf", "numeric", None), ("gnf", "numeric", None), ("meioPagamento", "alpha", None),
        ("valorPago", "numeric", 2), ("indicadorEstorno", "alpha", None), ("valorEstornado", "numeric", 2)),
    "RegistroC2": (("cnpjEstabelecimento", "numeric", None), ("identificadorAbastecimento", "alpha", None),
        ("numeroTanque", "alpha", None), ("numeroBomba", "alpha", None), ("numeroBico", "alpha", None),
        ("tipoCombustivel", "alpha", None), ("dataAbastecimento", "date", None),
        ("horaAbastecimento", "time", None), ("encerranteInicial", "numeric", None),
        ("encerranteFinal", "numeric", None), ("statusAbastecimento", "alpha", None),
        ("numeroFabricacaoEcf", "alpha", None), ("dataCupom", "date", None), ("horaCupom", "time", None),
        ("cooCupom", "numeric", None), ("numeroNotaFiscal", "numeric", None), ("volume", "numeric", 3)),
    "RegistroB2": (("cnpjEstabelecimento", "numeric", None), ("numeroBomba", "alpha", None),
        ("numeroBico", "alpha", None), ("dataSubstituicao", "date", None), ("horaSubstituicao", "time", None),
        ("motivo", "alpha", None), ("cnpjEmpresaSubstituicao", "numeric", None),
        ("cpfTecnico", "numeric", None), ("lacresRemovidos", "alpha", None),
        ("lacresAplicados", "alpha", None), ("encerranteAntes", "numeric", None),
        ("encerranteDepois", "numeric", None)),
    "RegistroT2": (("cnpjEstabelecimento", "numeric", None), ("dataMovimento", "date", None),
        ("tipoDocumento", "alpha", None), ("serie", "alpha", None), ("primeiroBilhete", "numeric", None),
        ("ultimoBilhete", "numeric", None), ("numeroFabricacaoEcf", "alpha", None),
        ("contadorReducaoZ", "numeric", None), ("cfop", "alpha", None), ("valorContabil", "numeric", 2),
        ("baseCalculo", "numeric", 2), ("aliquotaIcms", "numeric", None), ("valorIcms", "numeric", 2),
        ("valorIsentas", "numeric", 2), ("valorOutras", "numeric", 2)),
    "RegistroF2": (("cnpjOrgaoDelegacao", "numeric", None), ("cnpjEmpresaTransporte", "numeric", None),
        ("localEmissao", "numeric", None), ("numeroLinha", "numeric", None),
        ("descricaoLinha", "alpha", None), ("dataPartida", "date", None), ("horaPartida", "time", None),
        ("tipoViagem", "numeric", None)),
    "RegistroF3": (("numeroFabricacao", "alpha", None), ("letraMfAdicional", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None), ("ccf", "numeric", None),
        ("coo", "numeric", None), ("pontoOrigem", "numeric", None), ("pontoDestino", "numeric", None),
        ("valorTotal", "numeric", 2), ("situacaoTributaria", "alpha", None), ("tipoServico", "numeric", None),
        ("poltrona", "numeric", None)),
    "RegistroM2": (("cnpjEmpresaTransporte", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("numeroFabricacao", "alpha", None),
        ("letraMfAdicional", "alpha", None), ("tipoEcf", "alpha", None), ("marcaEcf", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None), ("ccf", "numeric", None),
        ("coo", "numeric", None), ("dataEmissao", "date", None), ("horaEmissao", "time", None),
        ("modalidade", "numeric", None), ("categoria", "numeric", None), ("numeroLinha", "alpha", None),
        ("pontoOrigem", "alpha", None), ("pontoDestino", "alpha", None), ("tipoServico", "numeric", None),
        ("dataViagem", "date", None), ("horaViagem", "time", None), ("tipoViagem", "numeric", None),
        ("poltrona", "numeric", None), ("plataforma", "alpha", None), ("motivoDesconto", "numeric", None),
        ("valorTarifa", "numeric", None), ("aliquotaIcms", "numeric", None), ("valorPedagio", "numeric", 2),
        ("taxaEmbarque", "numeric", 2), ("valorTotal", "numeric", 2), ("formaPagamento", "numeric", None),
        ("valorPago", "numeric", 2), ("nomePassageiro", "alpha", None),
        ("documentoPassageiro", "alpha", None), ("numeroSac", "alpha", None),
        ("agenciaEmissora", "numeric", None)),
    "RegistroL2": (("cnpjEmpresaTransporte", "numeric", None), ("inscricaoEstadual", "alpha", None),
        ("inscricaoMunicipal", "alpha", None), ("numeroFabricacao", "alpha", None),
        ("letraMfAdicional", "alpha", None), ("tipoEcf", "alpha", None), ("marcaEcf", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroUsuario", "numeric", None), ("coo", "numeric", None),
        ("gnf", "numeric", None), ("grg", "numeric", None), ("dataEmissao", "date", None),
        ("horaEmissao", "time", None), ("modalidade", "numeric", None), ("categoria", "numeric", None),
        ("numeroLinha", "alpha", None), ("pontoOrigem", "alpha", None), ("pontoDestino", "alpha", None),
        ("tipoServico", "numeric", None), ("dataViagem", "date", None), ("horaViagem", "time", None),
        ("tipoViagem", "numeric", None), ("poltrona", "numeric", None), ("plataforma", "alpha", None),
        ("motivoDesconto", "numeric", None), ("valorTarifa", "numeric", None), ("valorPedagio", "numeric", 2),
        ("taxaEmbarque", "numeric", 2), ("valorTotal", "numeric", 2), ("formaPagamento", "numeric", None),
        ("valorPago", "numeric", 2), ("nomePassageiro", "alpha", None),
        ("documentoPassageiro", "alpha", None), ("numeroSac", "alpha", None),
        ("agenciaEmissora", "numeric", None)),
    "RegistroG2": (("cnpjEstabelecimento", "numeric", None), ("numeroFabricacao", "alpha", None),
        ("letraMfAdicional", "alpha", None), ("tipoEcf", "alpha", None), ("marcaEcf", "alpha", None),
        ("modeloEcf", "alpha", None), ("numeroCabine", "numeric", None), ("dataMovimento", "date", None),
        ("cooInicial", "numeric", None), ("cooFinal", "numeric", None), ("ccfInicial", "numeric", None),
        ("ccfFinal", "numeric", None), ("valor2EixosSimples", "numeric", 2),
        ("valor2EixosMotocicletas", "numeric", 2), ("valor2EixosDupla", "numeric", 2),
        ("valor3EixosSimples", "numeric", 2), ("valor3EixosDupla", "numeric", 2),
        ("valor4EixosSimples", "numeric", 2), ("valor4EixosDupla", "numeric", 2),
        ("valor5EixosDupla", "numeric", 2), ("valor6EixosDupla", "numeric", 2),
        ("valorOutrosVeiculos", "numeric", 2), ("valorTotalDia", "numeric", 2),
        ("quantidadeIsentos", "numeric", None)),
}


class _Funcoes:
    """Every export of the library as a method, with its arguments' names and types."""

    def Inicia_ZELTRA(self, diretorioSaida: Texto, diretorioEntrada: Texto) -> int:
        """Abre a sessão: ZELTRA.txt, erro.txt e log.txt em diretorioSaida (os da sessão anterior são apagados);
        diretorioEntrada é a pasta de entrada. Devolve 0 com a sessão aberta e -1 sem sessão: já havia uma
        aberta, ou uma pasta falta ou não serve (um aviso diz qual).
        """
        return self._chama("Inicia_ZELTRA", diretorioSaida, diretorioEntrada)

    def Finaliza_ZELTRA(self) -> None:
        """Fecha a sessão e grava o log.txt."""
        return self._chama("Finaliza_ZELTRA")

    def Trata_ZELTRA(self, linha: Texto) -> None:
        """Acrescenta linha, como está, ao ZELTRA.txt; uma linha com CR, LF ou NUL é recusada com um aviso."""
        return self._chama("Trata_ZELTRA", linha)

    def Info_Versao(self) -> int:
        """Responde 100 em toda versão."""
        return self._chama("Info_Versao")

    def Versao_ZELTRA(self, buffer: Any, tamanho: int) -> int:
        """Copia a versão da biblioteca para buffer (terminada em NUL, cortada em tamanho bytes) e devolve o
        tamanho inteiro.
        """
        return self._chama("Versao_ZELTRA", buffer, tamanho)

    def DefineAviso_ZELTRA(self, aviso: Any, contexto: Any) -> None:
        """Os avisos da biblioteca vão para aviso(texto, contexto), em vez de uma caixa de mensagem (Windows) ou da
        saída de erros (Linux); aviso nulo volta ao padrão.
        """
        return self._chama("DefineAviso_ZELTRA", aviso, contexto)

    def DefineTabela_ZELTRA(self, tipo: Texto, caminho: Texto) -> int:
        """O arquivo que um validador de tabela lê: tipo "CFOP", "NCM", "MUNICIPIO" ou "PAIS"; caminho vazio volta
        ao padrão. Devolve 0, ou -1 mantendo o anterior.
        """
        return self._chama("DefineTabela_ZELTRA", tipo, caminho)

    def UltimoRegistro_ZELTRA(self, buffer: Any, tamanho: int) -> int:
        """Copia para buffer por que a última chamada de registro foi recusada (o relato do erro.txt e os avisos
        dela), terminado em NUL e cortado em tamanho bytes; devolve o tamanho inteiro (0 para um registro aceito
        sem observações).
        """
        return self._chama("UltimoRegistro_ZELTRA", buffer, tamanho)

    def RegistroA2(self, dataMovimento: Data, meioPagamento: Texto, codigoTipoDocumento: Texto,
            valor: Valor) -> int:
        """Grava o registro A2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            dataMovimento: campo 02, data: Data do Movimento
            meioPagamento: campo 03, alfanumérico, 25 posições: Meio de pagamento registrado nos documentos
                emitidos (Dinheiro, Cheque, Cartão de Crédito, Cartão de Débito, etc.)
            codigoTipoDocumento: campo 04, alfanumérico, 1 posição: Código do tipo de documento a que se refere
                o pagamento conforme tabela descrita no item 6.2.1.2
            valor: campo 05, numérico, 12 posições, 2 casas decimais: Valor total, com duas casas decimais, do
                dia informado no campo 02 correspondente ao meio de pagamento informado no campo 03 e ao tipo de
                documento informado no campo 04
        """
        return self._registro("RegistroA2", dataMovimento, meioPagamento, codigoTipoDocumento, valor)

    def RegistroD1(self, cnpj: Texto, inscricaoEstadual: Numero, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro D1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, numérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroD1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroD2(self, cnpj: Numero, numeroFabricacaoEcf: Texto, letraMfAdicional: Texto, tipoEcf: Texto,
            marcaEcf: Texto, modeloEcf: Texto, cooImpressaoDav: Numero, numeroDav: Texto,
            dataEmissaoDav: Data, tituloDav: Texto, valorTotalDav: Valor, cooDocumentoVinculado: Numero,
            numeroSequencialEcf: Numero, nomeCliente: Texto, cpfCnpjAdquirente: Numero) -> int:
        """Grava o registro D2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            numeroFabricacaoEcf: campo 03, alfanumérico, 20 posições: Nº de fabricação do ECF
            letraMfAdicional: campo 04, alfanumérico, 1 posição: Letra indicativa de MF adicional
            tipoEcf: campo 05, alfanumérico, 7 posições: Tipo do ECF
            marcaEcf: campo 06, alfanumérico, 20 posições: Marca do ECF
            modeloEcf: campo 07, alfanumérico, 20 posições: Modelo do ECF
            cooImpressaoDav: campo 08, numérico, 6 posições: Contador de Ordem de Operação do documento onde o
                DAV foi impresso pelo ECF
            numeroDav: campo 09, alfanumérico, 13 posições: Número do DAV emitido
            dataEmissaoDav: campo 10, data: Data de emissão do DAV
            tituloDav: campo 11, alfanumérico, 30 posições: Título atribuído ao DAV de acordo com sua função.
                Ex:Orçamento, Pedido, etc.
            valorTotalDav: campo 12, numérico, 8 posições, 2 casas decimais: Valor total do DAV emitido, com
                duas casas decimais
            cooDocumentoVinculado: campo 13, numérico, 6 posições: Contador de Ordem de Operação do documento
                fiscal vinculado
            numeroSequencialEcf: campo 14, numérico, 3 posições: Número sequencial do ECF emissor do documento
                fiscal vinculado
            nomeCliente: campo 15, alfanumérico, 40 posições: Nome do Cliente
            cpfCnpjAdquirente: campo 16, numérico, 14 posições: CPF ou CNPJ do adquirente
        """
        return self._registro("RegistroD2", cnpj, numeroFabricacaoEcf, letraMfAdicional, tipoEcf, marcaEcf,
            modeloEcf, cooImpressaoDav, numeroDav, dataEmissaoDav, tituloDav, valorTotalDav,
            cooDocumentoVinculado, numeroSequencialEcf, nomeCliente, cpfCnpjAdquirente)

    def RegistroD3(self, numeroDav: Numero, dataInclusao: Data, numeroItem: Numero, codigoProduto: Texto,
            descricaoProduto: Texto, quantidade: Numero, unidade: Texto, valorUnitario: Numero,
            valorDesconto: Valor, valorAcrescimo: Valor, valorTotalLiquido: Valor, codigoTotalizador: Texto,
            indicadorCancelamento: Texto) -> int:
        """Grava o registro D3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroDav: campo 02, numérico, 13 posições: Número do DAV onde está contido este item
            dataInclusao: campo 03, data: Data de inclusão do item no DAV
            numeroItem: campo 04, numérico, 3 posições: Número sequencial do item registrado no documento
            codigoProduto: campo 05, alfanumérico, 14 posições: Código do produto ou serviço registrado no
                documento.
            descricaoProduto: campo 06, alfanumérico, 100 posições: Descrição do produto ou serviço constante no
                Cupom Fiscal
            quantidade: campo 07, numérico, 7 posições: Quantidade, sem a separação das casas decimais
            unidade: campo 08, alfanumérico, 3 posições: Unidade de medida
            valorUnitario: campo 09, numérico, 8 posições: Valor unitário do produto ou serviço, sem a separação
                das casas decimais.
            valorDesconto: campo 10, numérico, 8 posições, 2 casas decimais: Valor do desconto incidente sobre o
                valor do item, com duas casas decimais.
            valorAcrescimo: campo 11, numérico, 8 posições, 2 casas decimais: Valor do acréscimo incidente sobre
                o valor do item, com duas casas decimais.
            valorTotalLiquido: campo 12, numérico, 14 posições, 2 casas decimais: Valor total líquido do item,
                com duas casas decimais.
            codigoTotalizador: campo 13, alfanumérico, 7 posições: Código do totalizador relativo ao produto ou
                serviço conforme tabela abaixo.
            indicadorCancelamento: campo 14, alfanumérico, 1 posição: Informar "S" ou "N", conforme tenha
                ocorrido ou não, a marcação do cancelamento do item no documento auxiliar de venda.
        """
        return self._registro("RegistroD3", numeroDav, dataInclusao, numeroItem, codigoProduto,
            descricaoProduto, quantidade, unidade, valorUnitario, valorDesconto, valorAcrescimo,
            valorTotalLiquido, codigoTotalizador, indicadorCancelamento)

    def RegistroD9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro D9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroD9", cnpj, inscricaoEstadual)

    def RegistroE1(self, cnpj: Texto, inscricaoEstadual: Numero, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro E1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, numérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroE1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroE2(self, cnpj: Numero, codigoMercadoria: Texto, descricaoMercadoria: Texto, unidade: Texto,
            mensuracaoEstoque: Texto, quantidadeEstoque: Valor) -> int:
        """Grava o registro E2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            codigoMercadoria: campo 03, alfanumérico, 14 posições: Código da mercadoria ou produto cadastrado na
                tabela a que se refere o requisito XI
            descricaoMercadoria: campo 04, alfanumérico, 50 posições: Descrição da mercadoria ou produto
                cadastrada na tabela a que se refere o requisito XI
            unidade: campo 05, alfanumérico, 6 posições: Unidade de medida cadastrada na tabela a que se refere
                o requisito X
            mensuracaoEstoque: campo 06, alfanumérico, 1 posição: Informação de estoque positivo (+) ou negativo
                (-)
            quantidadeEstoque: campo 07, numérico, 9 posições, 3 casas decimais: Quantidade da mercadoria ou
                produto constante no estoque, com três casas decimais.
        """
        return self._registro("RegistroE2", cnpj, codigoMercadoria, descricaoMercadoria, unidade,
            mensuracaoEstoque, quantidadeEstoque)

    def RegistroE3(self, numeroFabricacaoEcf: Texto, letraMfAdicional: Texto, tipoEcf: Texto, marcaEcf: Texto,
            modeloEcf: Texto, dataAtualizacao: Data, horaAtualizacao: Hora) -> int:
        """Grava o registro E3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacaoEcf: campo 02, alfanumérico, 20 posições: Número de fabricação do ECF responsável
                pela atualização do estoque
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            tipoEcf: campo 04, alfanumérico, 7 posições: Tipo de ECF
            marcaEcf: campo 05, alfanumérico, 20 posições: Marca do ECF
            modeloEcf: campo 06, alfanumérico, 20 posições: Modelo do ECF
            dataAtualizacao: campo 07, data: Data da atualização do estoque
            horaAtualizacao: campo 08, numérico, 6 posições: Hora da atualização do estoque
        """
        return self._registro("RegistroE3", numeroFabricacaoEcf, letraMfAdicional, tipoEcf, marcaEcf,
            modeloEcf, dataAtualizacao, horaAtualizacao)

    def RegistroE9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro E9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroE9", cnpj, inscricaoEstadual)

    def RegistroP1(self, cnpj: Texto, inscricaoEstadual: Numero, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro P1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, numérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroP1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroP2(self, cnpj: Numero, codigoMercadoria: Texto, descricaoMercadoria: Texto, unidade: Texto,
            indicadorArredondamento: Texto, indicadorProducao: Texto, situacaoTributaria: Texto,
            aliquota: Numero, valorUnitario: Valor) -> int:
        """Grava o registro P2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            codigoMercadoria: campo 03, alfanumérico, 14 posições: Código da mercadoria ou serviço
            descricaoMercadoria: campo 04, alfanumérico, 50 posições: Descrição da mercadoria ou serviço
            unidade: campo 05, alfanumérico, 6 posições: Unidade de medida
            indicadorArredondamento: campo 06, alfanumérico, 1 posição: Indicador de Arredondamento ou
                Truncamento, conforme item 7.2.1.3
            indicadorProducao: campo 07, alfanumérico, 1 posição: Indicador de Produção Própria ou de Terceiro,
                conforme item 7.2.1.4
            situacaoTributaria: campo 08, alfanumérico, 1 posição: Código da Situação Tributária conforme tabela
                constante no item 7.2.1.5
            aliquota: campo 09, numérico, 4 posições: Alíquota, conforme item 7.2.1.6
            valorUnitario: campo 10, numérico, 12 posições, 2 casas decimais: Valor unitário com duas casas
                decimais
        """
        return self._registro("RegistroP2", cnpj, codigoMercadoria, descricaoMercadoria, unidade,
            indicadorArredondamento, indicadorProducao, situacaoTributaria, aliquota, valorUnitario)

    def RegistroP9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro P9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroP9", cnpj, inscricaoEstadual)

    def RegistroC1(self, cnpj: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro C1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroC1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroC9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro C9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroC9", cnpj, inscricaoEstadual)

    def RegistroN1(self, cnpj: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro N1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroN1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroN2(self, numeroLaudo: Texto, nomeAplicativo: Texto, versaoAplicativo: Texto) -> int:
        """Grava o registro N2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroLaudo: campo 02, alfanumérico, 10 posições: Número do Laudo de Análise Funcional
            nomeAplicativo: campo 03, alfanumérico, 50 posições: Nome do aplicativo indicado no Laudo de Análise
                Técnica
            versaoAplicativo: campo 04, alfanumérico, 10 posições: Versão atual do aplicativo indicado no Laudo
                de Análise Técnica
        """
        return self._registro("RegistroN2", numeroLaudo, nomeAplicativo, versaoAplicativo)

    def RegistroN3(self, nomeArquivo: Texto, codigoAutenticacaoMd5: Texto) -> int:
        """Grava o registro N3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            nomeArquivo: campo 02, alfanumérico, 50 posições: Nome do arquivo executável
            codigoAutenticacaoMd5: campo 03, alfanumérico, 32 posições: Código de autenticação (MD-5)
        """
        return self._registro("RegistroN3", nomeArquivo, codigoAutenticacaoMd5)

    def RegistroN9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro N9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroN9", cnpj, inscricaoEstadual)

    def RegistroT1(self, cnpj: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro T1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroT1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroT9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro T9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroT9", cnpj, inscricaoEstadual)

    def RegistroF1(self, cnpj: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro F1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroF1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroF9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro F9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroF9", cnpj, inscricaoEstadual)

    def RegistroM1(self, cnpj: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro M1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroM1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroM9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro M9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroM9", cnpj, inscricaoEstadual)

    def RegistroL1(self, cnpj: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro L1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroL1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroL9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro L9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroL9", cnpj, inscricaoEstadual)

    def RegistroG1(self, cnpj: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro G1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroG1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroG9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro G9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroG9", cnpj, inscricaoEstadual)

    def RegistroB1(self, cnpj: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro B1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroB1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroB9(self, cnpj: Numero, inscricaoEstadual: Texto) -> int:
        """Grava o registro B9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: Inscrição Estadual do estabelecimento
        """
        return self._registro("RegistroB9", cnpj, inscricaoEstadual)

    def RegistroU1(self, cnpj: Texto, inscricaoEstadual: Numero, inscricaoMunicipal: Texto,
            razaoSocial: Texto) -> int:
        """Grava o registro U1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpj: campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            inscricaoEstadual: campo 03, numérico, 14 posições: Inscrição Estadual do estabelecimento
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: Inscrição Municipal do estabelecimento
            razaoSocial: campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento
        """
        return self._registro("RegistroU1", cnpj, inscricaoEstadual, inscricaoMunicipal, razaoSocial)

    def RegistroR01(self, numeroFabricacao: Texto, letraMfAdicional: Texto, tipoEcf: Texto, marcaEcf: Texto,
            modeloEcf: Texto, versaoSoftwareBasico: Texto, dataInstalacaoSoftwareBasico: Data,
            horaInstalacaoSoftwareBasico: Hora, numeroOrdemEcf: Texto, cnpjEstabelecimento: Numero,
            inscricaoEstadualEstabelecimento: Texto, cnpjDesenvolvedora: Numero,
            inscricaoEstadualDesenvolvedora: Numero, inscricaoMunicipalDesenvolvedora: Numero,
            denominacaoDesenvolvedora: Texto, nomeComercialAplicativo: Texto, versaoAplicativo: Texto,
            md5ListaArquivos: Texto, dataInicioPeriodo: Data, dataFimPeriodo: Data,
            versaoEspecificacao: Texto) -> int:
        """Grava o registro R01. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacao: campo 02, alfanumérico, 20 posições: Número de fabricação do ECF
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            tipoEcf: campo 04, alfanumérico, 7 posições: Tipo de ECF
            marcaEcf: campo 05, alfanumérico, 20 posições: Marca do ECF
            modeloEcf: campo 06, alfanumérico, 20 posições: Modelo do ECF
            versaoSoftwareBasico: campo 07, alfanumérico, 10 posições: Versão atual do Software Básico do ECF
                gravada na MF
            dataInstalacaoSoftwareBasico: campo 08, data: Data de instalação da versão atual do Software Básico
                gravada na Memória Fiscal do ECF
            horaInstalacaoSoftwareBasico: campo 09, numérico, 6 posições: Horário de instalação da versão atual
                do Software Básico gravada na Memória Fiscal do ECF
            numeroOrdemEcf: campo 10, alfanumérico, 3 posições: Nº de ordem seqüencial do ECF no estabelecimento
                usuário
            cnpjEstabelecimento: campo 11, numérico, 14 posições: CNPJ do estabelecimento usuário do ECF
            inscricaoEstadualEstabelecimento: campo 12, alfanumérico, 14 posições: Inscrição Estadual do
                estabelecimento usuário
            cnpjDesenvolvedora: campo 13, numérico, 14 posições: CNPJ da empresa desenvolvedora do ZEL-TRA
            inscricaoEstadualDesenvolvedora: campo 14, numérico, 14 posições: Inscrição Estadual da empresa
                desenvolvedora do ZEL-TRA, se houver
            inscricaoMunicipalDesenvolvedora: campo 15, numérico, 14 posições: Inscrição Municipal da empresa
                desenvolvedora do ZEL-TRA, se houver
            denominacaoDesenvolvedora: campo 16, alfanumérico, 40 posições: Denominação da empresa
                desenvolvedora do ZEL-TRA
            nomeComercialAplicativo: campo 17, alfanumérico, 40 posições: Nome Comercial do ZEL-TRA
            versaoAplicativo: campo 18, alfanumérico, 10 posições: Versão atual do ZEL-TRA
            md5ListaArquivos: campo 19, alfanumérico, 32 posições: Código MD-5 da lista de arquivos autenticados
            dataInicioPeriodo: campo 20, data: Data do início do período informado no arquivo
            dataFimPeriodo: campo 21, data: Data do fim do período informado no arquivo
            versaoEspecificacao: campo 22, alfanumérico, 4 posições: Versão da Especificação de Requisitos do
                ZEL-TRA
        """
        return self._registro("RegistroR01", numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf,
            versaoSoftwareBasico, dataInstalacaoSoftwareBasico, horaInstalacaoSoftwareBasico, numeroOrdemEcf,
            cnpjEstabelecimento, inscricaoEstadualEstabelecimento, cnpjDesenvolvedora,
            inscricaoEstadualDesenvolvedora, inscricaoMunicipalDesenvolvedora, denominacaoDesenvolvedora,
            nomeComercialAplicativo, versaoAplicativo, md5ListaArquivos, dataInicioPeriodo, dataFimPeriodo,
            versaoEspecificacao)

    def RegistroR02(self, numeroFabricacao: Texto, letraMfAdicional: Texto, modeloEcf: Texto,
            numeroUsuario: Numero, contadorReducaoZ: Numero, contadorOrdemOperacao: Numero,
            contadorReinicioOperacao: Numero, dataMovimento: Data, dataEmissao: Data, horaEmissao: Hora,
            valorAcumulado: Valor, incidenciaDescontoIssqn: Texto) -> int:
        """Grava o registro R02. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacao: campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            modeloEcf: campo 04, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF relativo à respectiva
                Redução Z
            contadorReducaoZ: campo 06, numérico, 6 posições: Nº do Contador de Redução Z relativo à respectiva
                redução
            contadorOrdemOperacao: campo 07, numérico, 6 posições: Nº do Contador de Ordem de Operação relativo
                à respectiva Redução Z
            contadorReinicioOperacao: campo 08, numérico, 6 posições: Nº do Contador de Reinício de Operação
                relativo à respectiva Redução Z
            dataMovimento: campo 09, data: Data das operações relativas à respectiva Redução Z
            dataEmissao: campo 10, data: Data de emissão da Redução Z
            horaEmissao: campo 11, numérico, 6 posições: Hora de emissão da Redução Z
            valorAcumulado: campo 12, numérico, 14 posições, 2 casas decimais: Valor acumulado neste totalizador
                relativo à respectiva Redução Z, com duas casas decimais.
            incidenciaDescontoIssqn: campo 13, alfanumérico, 1 posição: Parâmetro do ECF para incidência de
                desconto sobre itens sujeitos ao ISSQN conforme item 7.2.1.4
        """
        return self._registro("RegistroR02", numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
            contadorReducaoZ, contadorOrdemOperacao, contadorReinicioOperacao, dataMovimento, dataEmissao,
            horaEmissao, valorAcumulado, incidenciaDescontoIssqn)

    def RegistroR03(self, numeroFabricacao: Texto, letraMfAdicional: Texto, modeloEcf: Texto,
            numeroUsuario: Numero, contadorReducaoZ: Numero, codigoTotalizador: Texto,
            valorAcumulado: Valor) -> int:
        """Grava o registro R03. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacao: campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            modeloEcf: campo 04, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF
            contadorReducaoZ: campo 06, numérico, 6 posições: Nº do Contador de Redução Z relativo à respectiva
                redução
            codigoTotalizador: campo 07, alfanumérico, 7 posições: Código do totalizador conforme tabela abaixo
            valorAcumulado: campo 08, numérico, 13 posições, 2 casas decimais: Valor acumulado no totalizador,
                relativo à respectiva Redução Z, com duas casas decimais.
        """
        return self._registro("RegistroR03", numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
            contadorReducaoZ, codigoTotalizador, valorAcumulado)

    def RegistroR04(self, numeroFabricacao: Texto, letraMfAdicional: Texto, modeloEcf: Texto,
            numeroUsuario: Numero, contadorDocumento: Numero, coo: Numero, dataInicioEmissao: Data,
            valorTotal: Valor, desconto: Valor, tipoDesconto: Texto, acrescimo: Valor, tipoAcrescimo: Texto,
            valorTotalLiquido: Valor, indicadorCancelamento: Texto, cancelamentoAcrescimo: Numero,
            ordemDescontoAcrescimo: Texto, nomeAdquirente: Texto, cpfCnpjAdquirente: Numero) -> int:
        """Grava o registro R04. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacao: campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            modeloEcf: campo 04, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF
            contadorDocumento: campo 06, numérico, 6 posições: Nº do contador do respectivo documento emitido
            coo: campo 07, numérico, 6 posições: Nº do COO relativo ao respectivo documento
            dataInicioEmissao: campo 08, data: Data de início da emissão do documento impressa no cabeçalho do
                documento
            valorTotal: campo 09, numérico, 14 posições, 2 casas decimais: Valor total do documento, com duas
                casas decimais.
            desconto: campo 10, numérico, 13 posições, 2 casas decimais: Valor do desconto ou Percentual
                aplicado sobre o valor do subtotal do documento, com duas casas decimais.
            tipoDesconto: campo 11, alfanumérico, 1 posição: Informar V para valor monetário ou P para
                percentual
            acrescimo: campo 12, numérico, 13 posições, 2 casas decimais: Valor do acréscimo ou Percentual
                aplicado sobre o valor do subtotal do documento, com duas casas decimais.
            tipoAcrescimo: campo 13, alfanumérico, 1 posição: Informar V para valor monetário ou P para
                percentual
            valorTotalLiquido: campo 14, numérico, 14 posições, 2 casas decimais: Valor total do Cupom Fiscal
                após desconto/acréscimo, com duas casas decimais.
            indicadorCancelamento: campo 15, alfanumérico, 1 posição: Informar "S" ou "N", conforme tenha
                ocorrido ou não, o cancelamento do documento.
            cancelamentoAcrescimo: campo 16, numérico, 13 posições: Valor do cancelamento de acréscimo no
                subtotal
            ordemDescontoAcrescimo: campo 17, alfanumérico, 1 posição: Indicador de ordem de aplicação de
                desconto/acréscimo em Subtotal. "D" ou "A" caso tenha ocorrido primeiro desconto ou acréscimo,
                respectivamente
            nomeAdquirente: campo 18, alfanumérico, 40 posições: Nome do Cliente
            cpfCnpjAdquirente: campo 19, numérico, 14 posições: CPF ou CNPJ do adquirente
        """
        return self._registro("RegistroR04", numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
            contadorDocumento, coo, dataInicioEmissao, valorTotal, desconto, tipoDesconto, acrescimo,
            tipoAcrescimo, valorTotalLiquido, indicadorCancelamento, cancelamentoAcrescimo,
            ordemDescontoAcrescimo, nomeAdquirente, cpfCnpjAdquirente)

    def RegistroR05(self, numeroFabricacao: Texto, letraMfAdicional: Texto, modeloEcf: Texto,
            numeroUsuario: Numero, coo: Numero, contadorDocumento: Numero, numeroItem: Numero,
            codigoProduto: Texto, descricaoProduto: Texto, quantidade: Numero, unidade: Texto,
            valorUnitario: Numero, descontoItem: Valor, acrescimoItem: Valor, valorTotalLiquido: Valor,
            codigoTotalizador: Texto, indicadorCancelamento: Texto, quantidadeCancelada: Numero,
            valorCancelado: Numero, cancelamentoAcrescimo: Numero, indicadorArredondamento: Texto,
            indicadorProducao: Texto, casasDecimaisQuantidade: Numero,
            casasDecimaisValorUnitario: Numero) -> int:
        """Grava o registro R05. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacao: campo 02, alfanumérico, 20 posições: Número de fabricação do ECF
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            modeloEcf: campo 04, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 05, numérico, 2 posições: Número de ordem do usuário do ECF
            coo: campo 06, numérico, 6 posições: Número do COO relativo ao respectivo documento
            contadorDocumento: campo 07, numérico, 6 posições: Número do contador do respectivo documento
                emitido
            numeroItem: campo 08, numérico, 3 posições: Número do item registrado no documento
            codigoProduto: campo 09, alfanumérico, 14 posições: Código do produto ou serviço registrado no
                documento.
            descricaoProduto: campo 10, alfanumérico, 100 posições: Descrição do produto ou serviço constante no
                Cupom Fiscal
            quantidade: campo 11, numérico, 7 posições: Quantidade comercializada, sem a separação das casas
                decimais
            unidade: campo 12, alfanumérico, 3 posições: Unidade de medida
            valorUnitario: campo 13, numérico, 8 posições: Valor unitário do produto ou serviço, sem a separação
                das casas decimais.
            descontoItem: campo 14, numérico, 8 posições, 2 casas decimais: Valor do desconto incidente sobre o
                valor do item, com duas casas decimais.
            acrescimoItem: campo 15, numérico, 8 posições, 2 casas decimais: Valor do acréscimo incidente sobre
                o valor do item, com duas casas decimais.
            valorTotalLiquido: campo 16, numérico, 14 posições, 2 casas decimais: Valor total líquido do item,
                com duas casas decimais.
            codigoTotalizador: campo 17, alfanumérico, 7 posições: Código do totalizador relativo ao produto ou
                serviço conforme tabela abaixo.
            indicadorCancelamento: campo 18, alfanumérico, 1 posição: Informar "S" ou "N", conforme tenha
                ocorrido ou não, o cancelamento total do item no documento. Informar "P" quando ocorrer o
                cancelamento parcial do item.
            quantidadeCancelada: campo 19, numérico, 7 posições: Quantidade cancelada, no caso de cancelamento
                parcial de item, sem a separação das casas decimais.
            valorCancelado: campo 20, numérico, 13 posições: Valor cancelado, no caso de cancelamento parcial de
                item.
            cancelamentoAcrescimo: campo 21, numérico, 13 posições: Valor do cancelamento de acréscimo no item
            indicadorArredondamento: campo 22, alfanumérico, 1 posição: Indicador de Arredondamento ou
                Truncamento relativo à regra de cálculo do valor total líquido do item, sendo T para truncamento
                ou A para arredondamento
            indicadorProducao: campo 23, alfanumérico, 1 posição: Indicador de Produção Própria ou de Terceiro
                relativo à mercadoria, sendo P para mercadoria de produção própria ou T para mercadoria
                produzida por terceiros
            casasDecimaisQuantidade: campo 24, numérico, 1 posição: Parâmetro de número de casas decimais da
                quantidade
            casasDecimaisValorUnitario: campo 25, numérico, 1 posição: Parâmetro de número de casas decimais de
                valor unitário
        """
        return self._registro("RegistroR05", numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
            coo, contadorDocumento, numeroItem, codigoProduto, descricaoProduto, quantidade, unidade,
            valorUnitario, descontoItem, acrescimoItem, valorTotalLiquido, codigoTotalizador,
            indicadorCancelamento, quantidadeCancelada, valorCancelado, cancelamentoAcrescimo,
            indicadorArredondamento, indicadorProducao, casasDecimaisQuantidade, casasDecimaisValorUnitario)

    def RegistroR06(self, numeroFabricacao: Texto, letraMfAdicional: Texto, modeloEcf: Texto,
            numeroUsuario: Numero, coo: Numero, gnf: Numero, grg: Numero, cdc: Numero, denominacao: Texto,
            dataFinalEmissao: Data, horaFinalEmissao: Hora) -> int:
        """Grava o registro R06. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacao: campo 02, alfanumérico, 20 posições: Número de fabricação do ECF
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            modeloEcf: campo 04, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 05, numérico, 2 posições: Número de ordem do usuário do ECF
            coo: campo 06, numérico, 6 posições: Número do COO relativo ao respectivo documento
            gnf: campo 07, numérico, 6 posições: Número do GNF relativo ao respectivo documento, quando houver
            grg: campo 08, numérico, 6 posições: Número do GRG relativo ao respectivo documento (vide item
                7.6.1.2)
            cdc: campo 09, numérico, 4 posições: Número do CDC relativo ao respectivo documento (vide item
                7.6.1.3)
            denominacao: campo 10, alfanumérico, 2 posições: Símbolo referente à denominação do documento
                fiscal, conforme tabela abaixo
            dataFinalEmissao: campo 11, data: Data final de emissão (impressa no rodapé do documento)
            horaFinalEmissao: campo 12, numérico, 6 posições: Hora final de emissão (impressa no rodapé do
                documento)
        """
        return self._registro("RegistroR06", numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
            coo, gnf, grg, cdc, denominacao, dataFinalEmissao, horaFinalEmissao)

    def RegistroR07(self, numeroFabricacao: Texto, letraMfAdicional: Texto, modeloEcf: Texto,
            numeroUsuario: Numero, coo: Numero, ccf: Numero, gnf: Numero, meioPagamento: Texto,
            valorPago: Valor, indicadorEstorno: Texto, valorEstornado: Valor) -> int:
        """Grava o registro R07. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacao: campo 02, alfanumérico, 20 posições: Número de fabricação do ECF
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            modeloEcf: campo 04, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 05, numérico, 2 posições: Número de ordem do usuário do ECF
            coo: campo 06, numérico, 6 posições: Número do COO relativo ao respectivo Cupom Fiscal ou
                Comprovante Não Fiscal
            ccf: campo 07, numérico, 6 posições: Número do Contador de Cupom Fiscal relativo ao respectivo Cupom
                Fiscal emitido
            gnf: campo 08, numérico, 6 posições: Número do Contador Geral Não Fiscal relativo ao respectivo
                Comprovante Não Fiscal emitido
            meioPagamento: campo 09, alfanumérico, 15 posições: Descrição do totalizador parcial de meio de
                pagamento
            valorPago: campo 10, numérico, 13 posições, 2 casas decimais: Valor do pagamento efetuado, com duas
                casas decimais
            indicadorEstorno: campo 11, alfanumérico, 1 posição: Informar "S" ou "N", conforme tenha ocorrido ou
                não, o estorno do pagamento, ou P para estorno parcial do pagamento
            valorEstornado: campo 12, numérico, 13 posições, 2 casas decimais: Valor do estorno efetuado, com
                duas casas decimais
        """
        return self._registro("RegistroR07", numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario,
            coo, ccf, gnf, meioPagamento, valorPago, indicadorEstorno, valorEstornado)

    def RegistroC2(self, cnpjEstabelecimento: Numero, identificadorAbastecimento: Texto, numeroTanque: Texto,
            numeroBomba: Texto, numeroBico: Texto, tipoCombustivel: Texto, dataAbastecimento: Data,
            horaAbastecimento: Hora, encerranteInicial: Numero, encerranteFinal: Numero,
            statusAbastecimento: Texto, numeroFabricacaoEcf: Texto, dataCupom: Data, horaCupom: Hora,
            cooCupom: Numero, numeroNotaFiscal: Numero, volume: Valor) -> int:
        """Grava o registro C2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpjEstabelecimento: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            identificadorAbastecimento: campo 03, alfanumérico, 15 posições: Identificador do abastecimento
                (chave)
            numeroTanque: campo 04, alfanumérico, 3 posições: Nº do Tanque onde estava armazenado o combustível
                abastecido
            numeroBomba: campo 05, alfanumérico, 3 posições: Nº da Bomba abastecida pelo Tanque informado no
                campo 03
            numeroBico: campo 06, alfanumérico, 3 posições: Nº do Bico de Abastecimento da Bomba informada no
                campo 04
            tipoCombustivel: campo 07, alfanumérico, 20 posições: Tipo do Combustível abastecido pela Bomba/Bico
                informados nos campos 04 e 05
            dataAbastecimento: campo 08, data: Data em que foi concluído ou capturado o abastecimento, obtida do
                equipamento concentrador, se possível, ou do relógio do PC, no formato aaaammdd
            horaAbastecimento: campo 09, numérico, 6 posições: Hora em que foi concluído ou capturado o
                abastecimento, obtida do equipamento concentrador, se possível, ou do relógio do PC, no formato
                hhmms
            encerranteInicial: campo 10, numérico, 15 posições: Valor do Encerrante capturado da bomba/bico
                informados nos campos 04 e 05, ao iniciar o abastecimento.
            encerranteFinal: campo 11, numérico, 15 posições: Valor do Encerrante capturado da bomba/bico
                informados nos campos 04 e 05, ao finalizar o abastecimento.
            statusAbastecimento: campo 12, alfanumérico, 10 posições: Status atribuído ao registro do
                abastecimento capturado da bomba conforme descrito na alínea "a" do item 1 do Requisito XXXV
            numeroFabricacaoEcf: campo 13, alfanumérico, 20 posições: Número de fabricação do ECF que emitiu o
                Cupom Fiscal relativo ao respectivo abastecimento
            dataCupom: campo 14, data: Data do movimento impressa no cabeçalho do Cupom Fiscal relativo ao
                respectivo abastecimento, no formato aaaammdd
            horaCupom: campo 15, numérico, 6 posições: Hora do movimento impressa no cabeçalho do Cupom Fiscal
                relativo ao respectivo abastecimento, no formato hhmmss
            cooCupom: campo 16, numérico, 6 posições: COO (Contador de Ordem de Operação) do Cupom Fiscal
                relativo ao respectivo abastecimento
            numeroNotaFiscal: campo 17, numérico, 6 posições: Número da Nota Fiscal emitida manualmente ou por
                PED no caso previsto nas alíneas "b" e "c" do item 1 do Requisito XVII, relativa ao respectivo
                abastecimento
            volume: campo 18, numérico, 6 posições, 3 casas decimais: Volume de combustível registrado no Cupom
                Fiscal ou Nota Fiscal relativos ao respectivo abastecimento, armazenado em Banco de Dados
                conforme descrito no item 2 doRequisito XXXII. (valor com 3 casas decimais sem separação das
                casas decimais)
        """
        return self._registro("RegistroC2", cnpjEstabelecimento, identificadorAbastecimento, numeroTanque,
            numeroBomba, numeroBico, tipoCombustivel, dataAbastecimento, horaAbastecimento, encerranteInicial,
            encerranteFinal, statusAbastecimento, numeroFabricacaoEcf, dataCupom, horaCupom, cooCupom,
            numeroNotaFiscal, volume)

    def RegistroB2(self, cnpjEstabelecimento: Numero, numeroBomba: Texto, numeroBico: Texto,
            dataSubstituicao: Data, horaSubstituicao: Hora, motivo: Texto, cnpjEmpresaSubstituicao: Numero,
            cpfTecnico: Numero, lacresRemovidos: Texto, lacresAplicados: Texto, encerranteAntes: Numero,
            encerranteDepois: Numero) -> int:
        """Grava o registro B2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpjEstabelecimento: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            numeroBomba: campo 03, alfanumérico, 3 posições: Número da bomba que sofreu a substituição da placa
            numeroBico: campo 04, alfanumérico, 3 posições: Número da bico da bomba que sofreu a substituição da
                placa
            dataSubstituicao: campo 05, data: Data de realização da substituição da placa, no formato aaaammdd
            horaSubstituicao: campo 06, numérico, 6 posições: Horário de realização da substituição da placa, no
                formato hhmmss
            motivo: campo 07, alfanumérico, 50 posições: Motivo da substituição da placa
            cnpjEmpresaSubstituicao: campo 08, numérico, 14 posições: CNPJ da empresa que realizou a
                substituição da placa
            cpfTecnico: campo 09, numérico, 11 posições: CPF do técnico que realizou a substituição da placa
            lacresRemovidos: campo 10, alfanumérico, 15 posições: Número do (s) lacre (s) removido (s) da bomba
                para a realização da substituição da placa
            lacresAplicados: campo 11, alfanumérico, 15 posições: Número do (s) lacre (s) aplicado (s) na bomba
                após a realização da substituição da placa
            encerranteAntes: campo 12, numérico, 15 posições: Valor do encerrante imediatamente antes da
                substituição da placa
            encerranteDepois: campo 13, numérico, 15 posições: Valor do encerrante imediatamente após a
                substituição da placa
        """
        return self._registro("RegistroB2", cnpjEstabelecimento, numeroBomba, numeroBico, dataSubstituicao,
            horaSubstituicao, motivo, cnpjEmpresaSubstituicao, cpfTecnico, lacresRemovidos, lacresAplicados,
            encerranteAntes, encerranteDepois)

    def RegistroT2(self, cnpjEstabelecimento: Numero, dataMovimento: Data, tipoDocumento: Texto, serie: Texto,
            primeiroBilhete: Numero, ultimoBilhete: Numero, numeroFabricacaoEcf: Texto,
            contadorReducaoZ: Numero, cfop: Texto, valorContabil: Valor, baseCalculo: Valor,
            aliquotaIcms: Numero, valorIcms: Valor, valorIsentas: Valor, valorOutras: Valor) -> int:
        """Grava o registro T2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpjEstabelecimento: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            dataMovimento: campo 03, data: Data a que se refere o movimento informado
            tipoDocumento: campo 04, alfanumérico, 10 posições: Tipo do documento a que se refere o movimento
                informado, conforme item 7.2.1.3
            serie: campo 05, alfanumérico, 2 posições: Série do bilhete de passagem, no caso deste tipo de
                documento
            primeiroBilhete: campo 06, numérico, 6 posições: Nº do primeiro bilhete de passagem emitido no dia
                informado no campo 03, no caso deste tipo de documento
            ultimoBilhete: campo 07, numérico, 6 posições: Nº do último bilhete de passagem emitido no dia
                informado no campo 03, no caso deste tipo de documento
            numeroFabricacaoEcf: campo 08, alfanumérico, 20 posições: Número de fabricação do ECF, no caso de
                documento emitido por este equipamento
            contadorReducaoZ: campo 09, numérico, 6 posições: Nº do Contador de Redução Z relativo ao documento
                Redução Z emitido pelo ECF informado no campo 08 no dia informado no campo 03
            cfop: campo 10, alfanumérico, 4 posições: CFOP relativo ao movimento informado
            valorContabil: campo 11, numérico, 13 posições, 2 casas decimais: Valor contábil do movimento
                informado, com duas casas decimais
            baseCalculo: campo 12, numérico, 13 posições, 2 casas decimais: Base de Cálculo relativa ao
                movimento informado, com duas casas decimais
            aliquotaIcms: campo 13, numérico, 4 posições: Alíquota do ICMS incidente sobre o movimento informado
            valorIcms: campo 14, numérico, 13 posições, 2 casas decimais: Valor do ICMS incidente sobre o
                movimento informado, com duas casas decimais
            valorIsentas: campo 15, numérico, 13 posições, 2 casas decimais: Valor das prestações isentas do
                ICMS relativas ao movimento informado, com duas casas decimais
            valorOutras: campo 16, numérico, 13 posições, 2 casas decimais: Valor de outras situações
                tributárias relativas ao movimento informado, com duas casas decimais
        """
        return self._registro("RegistroT2", cnpjEstabelecimento, dataMovimento, tipoDocumento, serie,
            primeiroBilhete, ultimoBilhete, numeroFabricacaoEcf, contadorReducaoZ, cfop, valorContabil,
            baseCalculo, aliquotaIcms, valorIcms, valorIsentas, valorOutras)

    def RegistroF2(self, cnpjOrgaoDelegacao: Numero, cnpjEmpresaTransporte: Numero, localEmissao: Numero,
            numeroLinha: Numero, descricaoLinha: Texto, dataPartida: Data, horaPartida: Hora,
            tipoViagem: Numero) -> int:
        """Grava o registro F2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpjOrgaoDelegacao: campo 02, numérico, 14 posições: Número do CNPJ do órgão de delegação do
                transporte
            cnpjEmpresaTransporte: campo 03, numérico, 14 posições: Número do CNPJ da empresa do serviço de
                transporte
            localEmissao: campo 04, numérico, 20 posições: Código do local de emissão do manifesto fiscal de
                viagem, conforme item 7.2.1.3
            numeroLinha: campo 05, numérico, 8 posições: Número de identificação do registro da linha
            descricaoLinha: campo 06, alfanumérico, 80 posições: Descrição da linha, identificando o itinerário
            dataPartida: campo 07, data: Data previsto de partida da viagem previsto na venda.
            horaPartida: campo 08, numérico, 6 posições: Horário previsto de partida da viagem previsto na
                venda.
            tipoViagem: campo 09, numérico, 2 posições: Código do tipo de viagem, conforme item 7.2.1.5.
        """
        return self._registro("RegistroF2", cnpjOrgaoDelegacao, cnpjEmpresaTransporte, localEmissao,
            numeroLinha, descricaoLinha, dataPartida, horaPartida, tipoViagem)

    def RegistroF3(self, numeroFabricacao: Texto, letraMfAdicional: Texto, modeloEcf: Texto,
            numeroUsuario: Numero, ccf: Numero, coo: Numero, pontoOrigem: Numero, pontoDestino: Numero,
            valorTotal: Valor, situacaoTributaria: Texto, tipoServico: Numero, poltrona: Numero) -> int:
        """Grava o registro F3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            numeroFabricacao: campo 02, alfanumérico, 20 posições: Número de fabricação do ECF
            letraMfAdicional: campo 03, alfanumérico, 1 posição: Letra indicativa de MF adicional
            modeloEcf: campo 04, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 05, numérico, 2 posições: Número de ordem do usuário do ECF
            ccf: campo 06, numérico, 6 posições: Número do contador Contador de Cupom Fiscal
            coo: campo 07, numérico, 6 posições: Contador de Ordem de Operação do documento onde o DAV foi
                impresso pelo ECF
            pontoOrigem: campo 08, numérico, 20 posições: Código do ponto de origem da prestação do serviço,
                conforme item 7.2.1.3
            pontoDestino: campo 09, numérico, 20 posições: Código do ponto de destino da prestação do serviço,
                conforme item 7.2.1.3
            valorTotal: campo 10, numérico, 14 posições, 2 casas decimais: Valor total do documento, com duas
                casas decimais.
            situacaoTributaria: campo 11, alfanumérico, 1 posição: Código da situação tributária, conforme item
                7.3.1.3
            tipoServico: campo 12, numérico, 2 posições: Código do tipo de serviço vendido, conforme item
                7.3.1.4
            poltrona: campo 13, numérico, 2 posições: Número da poltrona vendida.
        """
        return self._registro("RegistroF3", numeroFabricacao, letraMfAdicional, modeloEcf, numeroUsuario, ccf,
            coo, pontoOrigem, pontoDestino, valorTotal, situacaoTributaria, tipoServico, poltrona)

    def RegistroM2(self, cnpjEmpresaTransporte: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            numeroFabricacao: Texto, letraMfAdicional: Texto, tipoEcf: Texto, marcaEcf: Texto,
            modeloEcf: Texto, numeroUsuario: Numero, ccf: Numero, coo: Numero, dataEmissao: Data,
            horaEmissao: Hora, modalidade: Numero, categoria: Numero, numeroLinha: Texto, pontoOrigem: Texto,
            pontoDestino: Texto, tipoServico: Numero, dataViagem: Data, horaViagem: Hora, tipoViagem: Numero,
            poltrona: Numero, plataforma: Texto, motivoDesconto: Numero, valorTarifa: Numero,
            aliquotaIcms: Numero, valorPedagio: Valor, taxaEmbarque: Valor, valorTotal: Valor,
            formaPagamento: Numero, valorPago: Valor, nomePassageiro: Texto, documentoPassageiro: Texto,
            numeroSac: Texto, agenciaEmissora: Numero) -> int:
        """Grava o registro M2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpjEmpresaTransporte: campo 02, numérico, 14 posições: Nº do CNPJ da matriz da empresa do serviço
                de transporte
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: IE da empresa do serviço de transporte
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: IM da empresa do serviço de transporte
            numeroFabricacao: campo 05, alfanumérico, 20 posições: Nº de fabricação do ECF
            letraMfAdicional: campo 06, alfanumérico, 1 posição: Letra indicativa de MF adicional
            tipoEcf: campo 07, alfanumérico, 7 posições: Tipo do ECF
            marcaEcf: campo 08, alfanumérico, 20 posições: Marca do ECF
            modeloEcf: campo 09, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 10, numérico, 2 posições: Nº de ordem do usuário do ECF
            ccf: campo 11, numérico, 6 posições: Nº do Contador de Cupom Fiscal
            coo: campo 12, numérico, 6 posições: Contador de Ordem de Operação do documento onde o DAV foi
                impresso pelo ECF
            dataEmissao: campo 13, data: Data de emissão do bilhete de passagem
            horaEmissao: campo 14, numérico, 6 posições: Hora de emissão do bilhete de passagem
            modalidade: campo 15, numérico, 2 posições: Código da modalidade do transporte
            categoria: campo 16, numérico, 2 posições: Código da categoria do transporte
            numeroLinha: campo 17, alfanumérico, 8 posições: Número de identificação do registro da linha
            pontoOrigem: campo 18, alfanumérico, 20 posições: Código do ponto de origem da prestação do serviço,
                conforme item 7.2.1.6
            pontoDestino: campo 19, alfanumérico, 20 posições: Código do ponto de destino da prestação do
                serviço, conforme item 7.2.1.6
            tipoServico: campo 20, numérico, 2 posições: Tipo do serviço vendido, conforme item 7.2.1.7
            dataViagem: campo 21, data: Data prevista da viagem
            horaViagem: campo 22, numérico, 6 posições: Hora prevista da viagem
            tipoViagem: campo 23, numérico, 2 posições: Tipo de viagem
            poltrona: campo 24, numérico, 7 posições: Número da poltrona
            plataforma: campo 25, alfanumérico, 15 posições: Plataforma de Embarque
            motivoDesconto: campo 26, numérico, 2 posições: Código do motivo do desconto na tarifa, conforme
                item 7.2.1.8
            valorTarifa: campo 27, numérico, 8 posições: Valor da tarifa
            aliquotaIcms: campo 28, numérico, 4 posições: Alíquota do ICMS
            valorPedagio: campo 29, numérico, 8 posições, 2 casas decimais: Valor do pedágio, com duas casas
                decimais.
            taxaEmbarque: campo 30, numérico, 8 posições, 2 casas decimais: Valor da taxa de embarque, com duas
                casas decimais.
            valorTotal: campo 31, numérico, 8 posições, 2 casas decimais: Valor total, com duas casas decimais.
            formaPagamento: campo 32, numérico, 2 posições: Forma de pagamento, conforme item 7.2.1.9
            valorPago: campo 33, numérico, 8 posições, 2 casas decimais: Valor pago, com duas casas decimais.
            nomePassageiro: campo 34, alfanumérico, 50 posições: Nome do Passageiro
            documentoPassageiro: campo 35, alfanumérico, 20 posições: Número de documento de identificação de fé
                pública com foto do passageiro
            numeroSac: campo 36, alfanumérico, 10 posições: Número do Serviço de Atendimento ao Cliente (SAC) da
                empresa do serviço de transporte
            agenciaEmissora: campo 37, numérico, 30 posições: Razão social da agência emissora do bilhete de
                passagem
        """
        return self._registro("RegistroM2", cnpjEmpresaTransporte, inscricaoEstadual, inscricaoMunicipal,
            numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario, ccf, coo,
            dataEmissao, horaEmissao, modalidade, categoria, numeroLinha, pontoOrigem, pontoDestino,
            tipoServico, dataViagem, horaViagem, tipoViagem, poltrona, plataforma, motivoDesconto,
            valorTarifa, aliquotaIcms, valorPedagio, taxaEmbarque, valorTotal, formaPagamento, valorPago,
            nomePassageiro, documentoPassageiro, numeroSac, agenciaEmissora)

    def RegistroL2(self, cnpjEmpresaTransporte: Numero, inscricaoEstadual: Texto, inscricaoMunicipal: Texto,
            numeroFabricacao: Texto, letraMfAdicional: Texto, tipoEcf: Texto, marcaEcf: Texto,
            modeloEcf: Texto, numeroUsuario: Numero, coo: Numero, gnf: Numero, grg: Numero, dataEmissao: Data,
            horaEmissao: Hora, modalidade: Numero, categoria: Numero, numeroLinha: Texto, pontoOrigem: Texto,
            pontoDestino: Texto, tipoServico: Numero, dataViagem: Data, horaViagem: Hora, tipoViagem: Numero,
            poltrona: Numero, plataforma: Texto, motivoDesconto: Numero, valorTarifa: Numero,
            valorPedagio: Valor, taxaEmbarque: Valor, valorTotal: Valor, formaPagamento: Numero,
            valorPago: Valor, nomePassageiro: Texto, documentoPassageiro: Texto, numeroSac: Texto,
            agenciaEmissora: Numero) -> int:
        """Grava o registro L2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpjEmpresaTransporte: campo 02, numérico, 14 posições: Nº do CNPJ da matriz da empresa do serviço
                de transporte
            inscricaoEstadual: campo 03, alfanumérico, 14 posições: IE da empresa do serviço de transporte
            inscricaoMunicipal: campo 04, alfanumérico, 14 posições: IM da empresa do serviço de transporte
            numeroFabricacao: campo 05, alfanumérico, 20 posições: Nº de fabricação do ECF
            letraMfAdicional: campo 06, alfanumérico, 1 posição: Letra indicativa de MF adicional
            tipoEcf: campo 07, alfanumérico, 7 posições: Tipo do ECF
            marcaEcf: campo 08, alfanumérico, 20 posições: Marca do ECF
            modeloEcf: campo 09, alfanumérico, 20 posições: Modelo do ECF
            numeroUsuario: campo 10, numérico, 2 posições: Nº de ordem do usuário do ECF
            coo: campo 11, numérico, 6 posições: Contador de Ordem de Operação do documento onde o DAV foi
                impresso pelo ECF
            gnf: campo 12, numérico, 6 posições: Número do Contador Geral de Operação Não Fiscal relativo ao
                respectivo documento
            grg: campo 13, numérico, 6 posições: Número do Contador Geral de Relatório Gerencial relativo ao
                respectivo documento (vide item 7.6.1.2)
            dataEmissao: campo 14, data: Data de emissão do bilhete de passagem
            horaEmissao: campo 15, numérico, 6 posições: Hora de emissão do bilhete de passagem
            modalidade: campo 16, numérico, 2 posições: Código da modalidade do transporte
            categoria: campo 17, numérico, 2 posições: Código da categoria do transporte
            numeroLinha: campo 18, alfanumérico, 8 posições: Número de identificação do registro da linha
            pontoOrigem: campo 19, alfanumérico, 20 posições: Código do ponto de origem da prestação do serviço,
                conforme item 7.2.1.6
            pontoDestino: campo 20, alfanumérico, 20 posições: Código do ponto de destino da prestação do
                serviço, conforme item 7.2.1.6
            tipoServico: campo 21, numérico, 2 posições: Tipo do serviço vendido, conforme item 7.2.1.7
            dataViagem: campo 22, data: Data prevista da viagem
            horaViagem: campo 23, numérico, 6 posições: Hora prevista da viagem
            tipoViagem: campo 24, numérico, 2 posições: Tipo de viagem
            poltrona: campo 25, numérico, 7 posições: Número da poltrona
            plataforma: campo 26, alfanumérico, 15 posições: Plataforma de Embarque
            motivoDesconto: campo 27, numérico, 2 posições: Código do motivo do desconto na tarifa, conforme
                item 7.2.1.8
            valorTarifa: campo 28, numérico, 8 posições: Valor da tarifa
            valorPedagio: campo 29, numérico, 8 posições, 2 casas decimais: Valor do pedágio, com duas casas
                decimais.
            taxaEmbarque: campo 30, numérico, 8 posições, 2 casas decimais: Valor da taxa de embarque, com duas
                casas decimais.
            valorTotal: campo 31, numérico, 8 posições, 2 casas decimais: Valor total, com duas casas decimais.
            formaPagamento: campo 32, numérico, 2 posições: Forma de pagamento, conforme item 7.2.1.9
            valorPago: campo 33, numérico, 8 posições, 2 casas decimais: Valor pago, com duas casas decimais.
            nomePassageiro: campo 34, alfanumérico, 50 posições: Nome do Passageiro
            documentoPassageiro: campo 35, alfanumérico, 20 posições: Número de documento de identificação de fé
                pública com foto do passageiro
            numeroSac: campo 36, alfanumérico, 10 posições: Número do Serviço de Atendimento ao Cliente (SAC) da
                empresa do serviço de transporte
            agenciaEmissora: campo 37, numérico, 30 posições: Razão social da agência emissora do bilhete de
                passagem
        """
        return self._registro("RegistroL2", cnpjEmpresaTransporte, inscricaoEstadual, inscricaoMunicipal,
            numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario, coo, gnf, grg,
            dataEmissao, horaEmissao, modalidade, categoria, numeroLinha, pontoOrigem, pontoDestino,
            tipoServico, dataViagem, horaViagem, tipoViagem, poltrona, plataforma, motivoDesconto,
            valorTarifa, valorPedagio, taxaEmbarque, valorTotal, formaPagamento, valorPago, nomePassageiro,
            documentoPassageiro, numeroSac, agenciaEmissora)

    def RegistroG2(self, cnpjEstabelecimento: Numero, numeroFabricacao: Texto, letraMfAdicional: Texto,
            tipoEcf: Texto, marcaEcf: Texto, modeloEcf: Texto, numeroCabine: Numero, dataMovimento: Data,
            cooInicial: Numero, cooFinal: Numero, ccfInicial: Numero, ccfFinal: Numero,
            valor2EixosSimples: Valor, valor2EixosMotocicletas: Valor, valor2EixosDupla: Valor,
            valor3EixosSimples: Valor, valor3EixosDupla: Valor, valor4EixosSimples: Valor,
            valor4EixosDupla: Valor, valor5EixosDupla: Valor, valor6EixosDupla: Valor,
            valorOutrosVeiculos: Valor, valorTotalDia: Valor, quantidadeIsentos: Numero) -> int:
        """Grava o registro G2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a linha
        não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.

        Argumentos (o campo é o número que o erro.txt e o zeltra dão):
            cnpjEstabelecimento: campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA
            numeroFabricacao: campo 03, alfanumérico, 20 posições: Nº de fabricação do ECF
            letraMfAdicional: campo 04, alfanumérico, 1 posição: Letra indicativa de MF adicional
            tipoEcf: campo 05, alfanumérico, 7 posições: Tipo do ECF
            marcaEcf: campo 06, alfanumérico, 20 posições: Marca do ECF
            modeloEcf: campo 07, alfanumérico, 20 posições: Modelo do ECF
            numeroCabine: campo 08, numérico, 2 posições: Número de identificação da cabine de pedágio
            dataMovimento: campo 09, data: DDMMAAAA
            cooInicial: campo 10, numérico, 6 posições: Contador de Ordem de Operação do primeiro documento
                emitido no dia
            cooFinal: campo 11, numérico, 6 posições: Contador de Ordem de Operação do último documento emitido
                no dia
            ccfInicial: campo 12, numérico, 6 posições: Contador de Cupom Fiscal do primeiro documento emitido
                no dia
            ccfFinal: campo 13, numérico, 6 posições: Contador de Cupom Fiscal do último documento emitido no
                dia
            valor2EixosSimples: campo 14, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 2 eixos com rodagem simples (automóvel, caminhonete e furgão), com duas casas
                decimais, registrado no ECF informado no campo 03
            valor2EixosMotocicletas: campo 15, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 2 eixos com rodagem simples (motocicletas e bicicletas a motor), com duas casas
                decimais, registrado no ECF informado no campo 03
            valor2EixosDupla: campo 16, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 2 eixos com rodagem dupla (caminhão leve, ônibus, caminhão-trator e furgão), com
                duas casas decimais, registrado no ECF informado no campo 03
            valor3EixosSimples: campo 17, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 3 eixos com rodagem simples (automóvel e caminhonete com semi-reboque), com duas
                casas decimais, registrado no ECF informado no campo 03
            valor3EixosDupla: campo 18, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 3 eixos com rodagem dupla (caminhão, caminhão-trator, caminhão trator com
                semi-reboque e ônibus), com duas casas decimais, registrado no ECF informado no campo 03
            valor4EixosSimples: campo 19, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 4 eixos com rodagem simples (automóvel e caminhonete com reboque), com duas casas
                decimais, registrado no ECF informado no campo 03
            valor4EixosDupla: campo 20, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 4 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque),
                com duas casas decimais, registrado no ECF informado no campo 03
            valor5EixosDupla: campo 21, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 5 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque),
                com duas casas decimais, registrado no ECF informado no campo 03
            valor6EixosDupla: campo 22, numérico, 9 posições, 2 casas decimais: Valor total do pedágio de
                veículos de 6 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque),
                com duas casas decimais, registrado no ECF informado no campo 03
            valorOutrosVeiculos: campo 23, numérico, 9 posições, 2 casas decimais: Valor total do pedágio
                relativo a veículos não enquadrados nos campos 14 a 22, com duas casas decimais, registrado no
                ECF informado no campo 03
            valorTotalDia: campo 24, numérico, 10 posições, 2 casas decimais: Valor total do pedágio no dia
                registrado no ECF informado no campo 03, com duas casas decimais
            quantidadeIsentos: campo 25, numérico, 6 posições: Quantidade de veículos isentos de pagamento do
                pedágio relativo à cabine e data informadas nos campos 08 e 09.
        """
        return self._registro("RegistroG2", cnpjEstabelecimento, numeroFabricacao, letraMfAdicional, tipoEcf,
            marcaEcf, modeloEcf, numeroCabine, dataMovimento, cooInicial, cooFinal, ccfInicial, ccfFinal,
            valor2EixosSimples, valor2EixosMotocicletas, valor2EixosDupla, valor3EixosSimples,
            valor3EixosDupla, valor4EixosSimples, valor4EixosDupla, valor5EixosDupla, valor6EixosDupla,
            valorOutrosVeiculos, valorTotalDia, quantidadeIsentos)

    def vCNPJ(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: CNPJ com os dois dígitos verificadores certos (contam só os
        dígitos do valor); vazio ou sem dígitos é aceito.
        """
        return self._chama("vCNPJ", valor)

    def vCPF(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: CPF com os dois dígitos verificadores certos (contam só os
        dígitos do valor); vazio ou sem dígitos é recusado.
        """
        return self._chama("vCPF", valor)

    def vInscEst(self, inscricao: Texto, uf: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: inscrição estadual válida para a UF `uf` (uma das 27; "EX"
        não tem): o número de dígitos, o prefixo e os dígitos verificadores da UF, com ou sem a máscara; vazio,
        ou "ISENTO", é aceito.
        """
        return self._chama("vInscEst", inscricao, uf)

    def vUF(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: sigla de uma das 27 UFs, ou EX (exterior), em maiúsculas ou
        minúsculas.
        """
        return self._chama("vUF", valor)

    def vCEP(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: CEP de 8 dígitos sem separador, de 01000001 em diante."""
        return self._chama("vCEP", valor)

    def vCod_Municipio(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: um código da tabela MUNICIPIO, exatamente, ou com um
        caractere a mais no fim (que a biblioteca tira antes de procurar); pede sessão aberta.
        """
        return self._chama("vCod_Municipio", valor)

    def vCOD_CFOP(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: um código da tabela CFOP, exatamente, ou com um caractere a
        mais no fim (que a biblioteca tira antes de procurar); pede sessão aberta.
        """
        return self._chama("vCOD_CFOP", valor)

    def vCOD_NCM(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: um código da tabela NCM, exatamente, ou com um caractere a
        mais no fim (que a biblioteca tira antes de procurar); pede sessão aberta.
        """
        return self._chama("vCOD_NCM", valor)

    def vCOD_PAIS(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: um código da tabela PAIS, exatamente, ou com um caractere a
        mais no fim (que a biblioteca tira antes de procurar); pede sessão aberta.
        """
        return self._chama("vCOD_PAIS", valor)

    def vCST_ICMS(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: a origem, de 0 a 2, seguida de 00, 10, 20, 30, 40, 41, 50,
        51, 60, 70 ou 90; ou o valor inteiro 101, 102, 103, 201, 202, 203, 300, 400, 500 ou 900.
        """
        return self._chama("vCST_ICMS", valor)

    def vIND_CANCEL(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): S, N, P."""
        return self._chama("vIND_CANCEL", valor)

    def vMENS_ESTOQUE(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): +, -."""
        return self._chama("vMENS_ESTOQUE", valor)

    def vIND_TIPO_DESC_SUBT(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): V, P."""
        return self._chama("vIND_TIPO_DESC_SUBT", valor)

    def vIND_TIPO_ACRESC_SUBT(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): V, P."""
        return self._chama("vIND_TIPO_ACRESC_SUBT", valor)

    def vInd_ordem_aplicacao(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): D, A."""
        return self._chama("vInd_ordem_aplicacao", valor)

    def vIndicador_IAT(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): T, A."""
        return self._chama("vIndicador_IAT", valor)

    def vIndicador_IPPT(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): P, T."""
        return self._chama("vIndicador_IPPT", valor)

    def vIndicador_Estorno(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): S, N, P."""
        return self._chama("vIndicador_Estorno", valor)

    def vInd_tipo_titulo_credito(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): 00, 01, 02, 03,
        99.
        """
        return self._chama("vInd_tipo_titulo_credito", valor)

    def vCod_classific_item_4_4_2(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): 00, 01, 02, 03,
        04, 18, 19, 20, 21, 22, 23, 24, 25, 39, 40, 41, 59.
        """
        return self._chama("vCod_classific_item_4_4_2", valor)

    def vCod_modelo_documento_fiscal_4_1_1(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 1B, 02, 2D, 2E, 04, 06, 07,
        08, 8B, 09, 10, 11, 13, 14, 15, 17, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 55, 57
        (letras maiúsculas ou minúsculas).
        """
        return self._chama("vCod_modelo_documento_fiscal_4_1_1", valor)

    def vTIPO_MOV(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: SI, IM, IA, CI, MC, BA, AT, PE,
        OT.
        """
        return self._chama("vTIPO_MOV", valor)

    def vCOD_DISP(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 00, 01, 02, 03, 04, 05."""
        return self._chama("vCOD_DISP", valor)

    def vTP_LIGACAO(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3."""
        return self._chama("vTP_LIGACAO", valor)

    def vCOD_GRUPO_TENSAO(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 6 primeiros caracteres: 01 a 14."""
        return self._chama("vCOD_GRUPO_TENSAO", valor)

    def vTP_ASSINANTE(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3, 4, 5, 6."""
        return self._chama("vTP_ASSINANTE", valor)

    def vIND_NAT_PJ(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 00, 01."""
        return self._chama("vIND_NAT_PJ", valor)

    def vCOD_INC_TRIB(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3."""
        return self._chama("vCOD_INC_TRIB", valor)

    def vCOD_TIPO_CONT(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3, 4."""
        return self._chama("vCOD_TIPO_CONT", valor)

    def vIND_APRO_CRED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2."""
        return self._chama("vIND_APRO_CRED", valor)

    def vIND_ST(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 3, 4, 5, 6."""
        return self._chama("vIND_ST", valor)

    def vCOD_TAB(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 6 primeiros caracteres: 01 a 12."""
        return self._chama("vCOD_TAB", valor)

    def vLOC_EXE_SERV(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 0, 1."""
        return self._chama("vLOC_EXE_SERV", valor)

    def vNAT_BC_CRED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 6 primeiros caracteres: 01 a 18."""
        return self._chama("vNAT_BC_CRED", valor)

    def vIND_ORIG_CRED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 0, 1."""
        return self._chama("vIND_ORIG_CRED", valor)

    def vCST_PIS(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06, 07, 08,
        09, 49, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72, 73, 74, 75, 98, 99.
        """
        return self._chama("vCST_PIS", valor)

    def vCST_COFINS(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06, 07, 08,
        09, 49, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72, 73, 74, 75, 98, 99.
        """
        return self._chama("vCST_COFINS", valor)

    def vCST_IPI(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 00, 01, 02, 03, 04, 05, 49, 50,
        51, 52, 53, 54, 55, 99.
        """
        return self._chama("vCST_IPI", valor)

    def vIND_PROC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 3, 9."""
        return self._chama("vIND_PROC", valor)

    def vIDENT_BEM_IMOB(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06, 99."""
        return self._chama("vIDENT_BEM_IMOB", valor)

    def vIND_UTIL_BEM_IMOB(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3, 9."""
        return self._chama("vIND_UTIL_BEM_IMOB", valor)

    def vIND_NR_PARC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3, 4, 5."""
        return self._chama("vIND_NR_PARC", valor)

    def vIND_TIP_OPER(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05."""
        return self._chama("vIND_TIP_OPER", valor)

    def vUNID_IMOB(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06."""
        return self._chama("vUNID_IMOB", valor)

    def vIND_CUS_INC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2."""
        return self._chama("vIND_CUS_INC", valor)

    def vIND_PROC_CO(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2."""
        return self._chama("vIND_PROC_CO", valor)

    def vIND_NAT_RET(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 99."""
        return self._chama("vIND_NAT_RET", valor)

    def vCOD_CRED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 3 primeiros caracteres: 101, 102, 103, 104, 105, 106,
        108, 109, 199, 201, 202, 203, 204, 205, 206, 208, 299, 301, 302, 303, 304, 305, 306, 307, 308, 399.
        """
        return self._chama("vCOD_CRED", valor)

    def vCOD_AJ(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06."""
        return self._chama("vCOD_AJ", valor)

    def vCOD_CONT(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 31, 32, 51, 52,
        53, 54, 71, 72, 99.
        """
        return self._chama("vCOD_CONT", valor)

    def vIND_TIP_COOP(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06, 99."""
        return self._chama("vIND_TIP_COOP", valor)

    def vNAT_CRED_DESC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04."""
        return self._chama("vNAT_CRED_DESC", valor)

    def vIND_NAT_ACAO(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06, 07, 08,
        99.
        """
        return self._chama("vIND_NAT_ACAO", valor)

    def vIND_NATUREZA_ACAO(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06, 07, 08,
        99.
        """
        return self._chama("vIND_NATUREZA_ACAO", valor)

    def vORIG_CRED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02."""
        return self._chama("vORIG_CRED", valor)

    def vCod_classific_item_4_4_1(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os 10 primeiros caracteres: 0101 a 0105, 0199, 0201 a 0205,
        0299, 0301 a 0315, 0399, 0401 a 0407, 0499, 0501 a 0502, 0599, 0601 a 0610, 0699, 0701 a 0709, 0799,
        0801 a 0808, 0899, 0901 a 0906, 0999, 1001 a 1005, 1099, 1101 a 1104, 1199.
        """
        return self._chama("vCod_classific_item_4_4_1", valor)

    def vTIPO_ITEM(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os dois primeiros dígitos: 00, 01, 02, 03, 04, 05, 06, 07,
        08, 09, 10, 99.
        """
        return self._chama("vTIPO_ITEM", valor)

    def vCOD_NAT_CC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os dois primeiros dígitos: 01, 02, 03, 04, 05, 09."""
        return self._chama("vCOD_NAT_CC", valor)

    def vTP_CHC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os dígitos do valor: 01, 02, 03, 04, 06, 07, 08, 09, 10, 11,
        12, 13, 14, 16, 17, 18, 19, 20, 91, 92, 93, 99.
        """
        return self._chama("vTP_CHC", valor)

    def vSituacao_Tributaria(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor exatamente como passado: I, N, F, T, S."""
        return self._chama("vSituacao_Tributaria", valor)

    def vInd_emitente_titulo(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vInd_emitente_titulo", valor)

    def vInd_tipo_operacao(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vInd_tipo_operacao", valor)

    def vInd_tipo_referencia_base(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 3."""
        return self._chama("vInd_tipo_referencia_base", valor)

    def vInd_tipo_veiculo_transportador(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vInd_tipo_veiculo_transportador", valor)

    def vInd_tipo_transporte_carga_coletada(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 5, ou 9."""
        return self._chama("vInd_tipo_transporte_carga_coletada", valor)

    def vInd_tipo_servico_prestado(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 4, ou 9."""
        return self._chama("vInd_tipo_servico_prestado", valor)

    def vMovimento(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vMovimento", valor)

    def vTIPO_ESCRIT(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vTIPO_ESCRIT", valor)

    def vIND_ATIV(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 4, ou 9."""
        return self._chama("vIND_ATIV", valor)

    def vCOD_FIN(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vCOD_FIN", valor)

    def vIND_PGTO(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1, ou 9."""
        return self._chama("vIND_PGTO", valor)

    def vCOD_DOC_IMP(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vCOD_DOC_IMP", valor)

    def vTP_PROD(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 2."""
        return self._chama("vTP_PROD", valor)

    def vIND_ARM(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vIND_ARM", valor)

    def vIND_VEIC_OPER(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 3, ou 9."""
        return self._chama("vIND_VEIC_OPER", valor)

    def vIND_FRT_RED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 2, ou 9."""
        return self._chama("vIND_FRT_RED", valor)

    def vIND_NAV(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vIND_NAV", valor)

    def vIND_PROP(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 2."""
        return self._chama("vIND_PROP", valor)

    def vIND_DOC_Informe_tipo_documento(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1."""
        return self._chama("vIND_DOC_Informe_tipo_documento", valor)

    def vIND_CTA(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro caractere: A, S."""
        return self._chama("vIND_CTA", valor)

    def vCod_situacao_documento_fiscal(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a 8."""
        return self._chama("vCod_situacao_documento_fiscal", valor)

    def vInd_tipo_transporte(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a 5, ou 9."""
        return self._chama("vInd_tipo_transporte", valor)

    def vInd_tipo_receita(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a 1."""
        return self._chama("vInd_tipo_receita", valor)

    def vInd_origem(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a 3."""
        return self._chama("vInd_origem", valor)

    def vIND_REC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a 9."""
        return self._chama("vIND_REC", valor)

    def vInd_emitente_documento_fiscal(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 1."""
        return self._chama("vInd_emitente_documento_fiscal", valor)

    def vIND_OPER(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 1."""
        return self._chama("vIND_OPER", valor)

    def vTIPO_MEDICAO(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 1."""
        return self._chama("vTIPO_MEDICAO", valor)

    def vOPER(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 1."""
        return self._chama("vOPER", valor)

    def vIND_TIPO_OPER(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 2."""
        return self._chama("vIND_TIPO_OPER", valor)

    def vInd_origem_processo(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2, ou 9."""
        return self._chama("vInd_origem_processo", valor)

    def vInd_natureza_frete(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 5, ou 9."""
        return self._chama("vInd_natureza_frete", valor)

    def vInd_tipo_frete(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2, ou 9."""
        return self._chama("vInd_tipo_frete", valor)

    def vIND_MOV(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1."""
        return self._chama("vIND_MOV", valor)

    def vIDENT_MERC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 1 a 2."""
        return self._chama("vIDENT_MERC", valor)

    def vIND_APUR(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1."""
        return self._chama("vIND_APUR", valor)

    def vIND_TFA(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2, ou 9."""
        return self._chama("vIND_TFA", valor)

    def vIND_MOV_ST(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1."""
        return self._chama("vIND_MOV_ST", valor)

    def vIND_AJ(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1."""
        return self._chama("vIND_AJ", valor)

    def vIND_DOC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2, ou 9."""
        return self._chama("vIND_DOC", valor)

    def vIND_NAT_REC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1."""
        return self._chama("vIND_NAT_REC", valor)

    def vIND_NAT_DED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1."""
        return self._chama("vIND_NAT_DED", valor)

    def vIND_CRED_ORI(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1."""
        return self._chama("vIND_CRED_ORI", valor)

    def vIND_DESC_CRED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1."""
        return self._chama("vIND_DESC_CRED", valor)

    def vIND_VINC_CRED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2."""
        return self._chama("vIND_VINC_CRED", valor)

    def vIND_NAT_EMP(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 1 a 4."""
        return self._chama("vIND_NAT_EMP", valor)

    def vCOD_TIPO_DOC(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 1 a 3."""
        return self._chama("vCOD_TIPO_DOC", valor)

    def vIND_ORI_DED(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o segundo dígito: de 1 a 4; ou os dois primeiros dígitos:
        99.
        """
        return self._chama("vIND_ORI_DED", valor)

    def vIND_NAT_EVEN(self, valor: Texto) -> bool:
        """Devolve verdadeiro quando o valor é válido: o segundo dígito: de 1 a 4; ou os dois primeiros dígitos:
        99.
        """
        return self._chama("vIND_NAT_EVEN", valor)
# END GENERATED exports


class ZeltraGen(_Funcoes):
    """A biblioteca, carregada de caminho ou achada pelo nome (veja o início do
    módulo): todas as funções dela, com os argumentos do ZeltraGen.h."""

    def __init__(self, caminho=None):
        if caminho is None:
            name = "ZeltraGen.dll" if _WINDOWS else "libzeltragen.so"
            beside = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
            caminho = beside if os.path.exists(beside) else name
        self.biblioteca = (ctypes.WinDLL if _WINDOWS else ctypes.CDLL)(caminho)
        self._funcoes = {}
        for name, result, arguments in _EXPORTS:
            function = getattr(self.biblioteca, name)
            kinds = [argument.split()[0] for argument in arguments]
            function.argtypes = [_ARGUMENT_TYPES[kind] for kind in kinds]
            function.restype = _RESULT_TYPES[result]
            self._funcoes[name] = (function, result, kinds)

    def _chama(self, name, *values):
        global _aviso
        function, result, kinds = self._funcoes[name]
        passed, kept = [], []  # kept: the counted texts, alive until the call returns
        for kind, value in zip(kinds, values):
            if kind == "texto":
                buffer = texto(value)
                kept.append(buffer)
                value = ctypes.addressof(buffer) + 4
            elif kind == "aviso":
                if value is None:
                    value = AVISO()  # the null pointer: notices go back to the default
                elif not isinstance(value, AVISO):
                    value = AVISO(value)
                _aviso = value
            passed.append(value)
        answer = function(*passed)
        return bool(answer) if result == "bool" else answer

    def _registro(self, name, *values):
        return self._chama(name, *(_campo(value, *campo) for value, campo in zip(values, _CAMPOS[name])))

    def ultimo_registro(self):
        """Por que a última chamada de registro foi recusada
        (UltimoRegistro_ZELTRA), como str; vazio para um registro aceito sem
        observações."""
        size = 1024
        while True:
            buffer = ctypes.create_string_buffer(size)
            full = self.UltimoRegistro_ZELTRA(buffer, size)
            if full < size:
                return buffer.raw[:full].decode("cp1252", errors="replace")
            size = full + 1


class ErroZeltra(Exception):
    """A biblioteca recusou a chamada funcao; relato é o motivo que ela dá
    (UltimoRegistro_ZELTRA: os campos, os erros e os avisos da chamada)."""

    def __init__(self, funcao, relato):
        super().__init__(f"{funcao} recusado:\r\n{relato}")
        self.funcao = funcao
        self.relato = relato


class Sessao(ZeltraGen):
    """Uma sessão aberta (Inicia_ZELTRA) em diretorioSaida, fechada
    (Finaliza_ZELTRA) ao sair do bloco with ou em fechar(). Se ela não abre,
    lança ErroZeltra (já havia uma sessão aberta, ou um aviso da biblioteca diz
    por quê). Com excecoes=True, um registro recusado lança ErroZeltra; sem
    ele, devolve -1 como a biblioteca."""

    def __init__(self, diretorioSaida: Texto, diretorioEntrada: Texto, excecoes: bool = False, caminho=None):
        super().__init__(caminho)
        self.excecoes = excecoes
        self.aberta = False
        if self.Inicia_ZELTRA(diretorioSaida, diretorioEntrada) != 0:
            raise ErroZeltra("Inicia_ZELTRA", f"a sessão não abriu em {diretorioSaida!r}: já havia uma aberta, "
                                              "ou o aviso da biblioteca diz por quê")
        self.aberta = True

    def fechar(self):
        """Fecha a sessão (Finaliza_ZELTRA), se ainda está aberta."""
        if self.aberta:
            self.aberta = False
            self.Finaliza_ZELTRA()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.fechar()
        return False

    def _registro(self, name, *values):
        answer = super()._registro(name, *values)
        if answer != 0 and self.excecoes:
            raise ErroZeltra(name, self.ultimo_registro())
        return answer
