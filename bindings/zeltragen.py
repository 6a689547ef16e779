"""ZeltraGen for Python (ctypes): every export of the library.

    import zeltragen
    zg = zeltragen.ZeltraGen()
    if zg.Inicia_ZELTRA("C:\\PDV\\saida", "C:\\PDV\\entrada") == 0:
        if zg.RegistroA2("28/08/2011", "Dinheiro", "1", "10000") != 0:
            print(zg.ultimo_registro())
        zg.Finaliza_ZELTRA()

ZeltraGen() loads ZeltraGen.dll on Windows (its bitness must be Python's) and
libzeltragen.so elsewhere, from this module's folder when it is there, else
through the system's search (PATH, LD_LIBRARY_PATH); ZeltraGen(path) loads
that file. Every export is a method with the export's own name and
arguments. Texts are str (encoded to Windows-1252: a character it cannot hold
raises UnicodeEncodeError) or bytes (passed as they are); each becomes a
counted text (its length as a 32-bit integer in the four bytes before its
first character) that lives until the call returns. Results: 0 or -1 from
Inicia_ZELTRA and the record writers, True or False from the validators.
"""

import ctypes
import os
import struct
import sys

__all__ = ["ZeltraGen", "AVISO", "texto"]

_WINDOWS = sys.platform == "win32"
_FUNCTION_TYPE = ctypes.WINFUNCTYPE if _WINDOWS else ctypes.CFUNCTYPE

# The notice callback: aviso(texto, contexto), texto the notice as Windows-1252
# bytes; see DefineAviso_ZELTRA.
AVISO = _FUNCTION_TYPE(None, ctypes.c_char_p, ctypes.c_void_p)


def texto(valor):
    """The counted text of valor (str or bytes): a ctypes buffer of 4 + n + 1
    bytes, the length, the bytes and a NUL. Pass ctypes.addressof(buffer) + 4
    and keep the buffer alive until the call returns."""
    if valor is None:
        valor = b""
    elif isinstance(valor, str):
        valor = valor.encode("cp1252")
    elif not isinstance(valor, (bytes, bytearray)):
        raise TypeError("texto espera str ou bytes, não " + type(valor).__name__)
    return ctypes.create_string_buffer(struct.pack("<i", len(valor)) + bytes(valor), 4 + len(valor) + 1)


# Argument kinds of the exports and how each is passed.
_ARGUMENT_TYPES = {
    "texto": ctypes.c_void_p,
    "int32": ctypes.c_int32,
    "buffer": ctypes.c_void_p,
    "ponteiro": ctypes.c_void_p,
    "aviso": AVISO,
}
_RESULT_TYPES = {"int32": ctypes.c_int32, "bool": ctypes.c_uint8, "void": None}


class ZeltraGen:
    """The library, loaded from caminho or found by its name (see above)."""

    def __init__(self, caminho=None):
        if caminho is None:
            name = "ZeltraGen.dll" if _WINDOWS else "libzeltragen.so"
            beside = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
            caminho = beside if os.path.exists(beside) else name
        self.biblioteca = (ctypes.WinDLL if _WINDOWS else ctypes.CDLL)(caminho)
        self._aviso = None  # the callback the library holds, kept alive here
        for name, result, arguments in _EXPORTS:
            setattr(self, name, self._export(name, result, arguments))

    def _export(self, name, result, arguments):
        function = getattr(self.biblioteca, name)
        kinds = [argument.split()[0] for argument in arguments]
        names = [argument.split()[1] for argument in arguments]
        function.argtypes = [_ARGUMENT_TYPES[kind] for kind in kinds]
        function.restype = _RESULT_TYPES[result]

        def call(*values):
            if len(values) != len(kinds):
                raise TypeError("%s(%s) recebe %d argumentos, não %d" % (name, ", ".join(names), len(kinds), len(values)))
            passed, kept = [], []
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
                    self._aviso = value
                passed.append(value)
            answer = function(*passed)
            return bool(answer) if result == "bool" else answer

        call.__name__ = name
        call.__doc__ = "%s(%s)" % (name, ", ".join(names))
        return call

    def ultimo_registro(self):
        """Why the last record call was rejected (UltimoRegistro_ZELTRA), as
        str; empty for a record accepted without observations."""
        size = 1024
        while True:
            buffer = ctypes.create_string_buffer(size)
            full = self.UltimoRegistro_ZELTRA(buffer, size)
            if full < size:
                return buffer.raw[:full].decode("cp1252", errors="replace")
            size = full + 1


# Every export: name, result and "kind name" of each argument.
# BEGIN GENERATED exports: scripts/regenerate writes this part from ZeltraGen.h
ZELTRAGEN_VERSION = "1.0.0"  # what Versao_ZELTRA answers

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
# END GENERATED exports
