// ZeltraGen for C#: every export of ZeltraGen.dll as a DllImport declaration
// (class ZeltraGen), and the session as an object (class Sessao).
//
// From the NuGet package, the assembly ZeltraGen.Net.dll holds this file; the
// package's runtimes/win-x86/native, runtimes/win-x64/native and
// runtimes/linux-x64/native hold the library itself. Or add this file to the
// project and put ZeltraGen.dll beside the program: the 32-bit DLL for an x86
// program, the 64-bit one for x64 (set the project's platform target; "Any
// CPU" runs as x64 on a 64-bit Windows). With Mono on Linux, map the name to
// libzeltragen.so in a .config file beside the program (or beside
// ZeltraGen.Net.dll, which the package carries):
//   <configuration><dllmap dll="ZeltraGen.dll" target="libzeltragen.so"/></configuration>
//
// Texts are C# strings. The library takes each text as a counted Windows-1252
// string (the text's length as a 32-bit integer in the four bytes before its
// first character); the marshaler TextoContado builds one for each argument
// and frees it after the call. A character Windows-1252 cannot hold throws an
// ArgumentException instead of reaching the file as "?". On .NET Core and
// .NET 5 or later, register the code page once at start:
//   Encoding.RegisterProvider(CodePagesEncodingProvider.Instance);
// (Mono needs its package of western code pages, libmono-i18n-west4.0-cil.)
//
// Results: Inicia_ZELTRA and every Registro function return 0 (done) or -1;
// ZeltraGen.UltimoRegistro() tells why the last record was rejected.
// Validators return true or false. A Sessao opens the session in its
// constructor and closes it in Dispose (a using block); with excecoes, a
// rejected record throws ErroZeltra carrying the library's account.
using System;
using System.Runtime.InteropServices;
using System.Text;

namespace Zeltra
{
    /// <summary>Monta o texto contado em Windows-1252 de um argumento string: 4 + n + 1 bytes (o tamanho, o texto,
    /// um NUL), passados pelo endereço depois do tamanho e liberados depois da chamada. Uma string nula passa um
    /// ponteiro nulo, que a biblioteca lê como texto vazio.</summary>
    public sealed class TextoContado : ICustomMarshaler
    {
        internal static readonly Encoding Windows1252 =
            Encoding.GetEncoding(1252, EncoderFallback.ExceptionFallback, DecoderFallback.ReplacementFallback);
        private static readonly TextoContado Instance = new TextoContado();

        /// <summary>O marcador único, como o runtime pede.</summary>
        public static ICustomMarshaler GetInstance(string cookie)
        {
            return Instance;
        }

        /// <summary>O texto contado de uma string; lança ArgumentException para um caractere que a Windows-1252 não
        /// tem.</summary>
        public IntPtr MarshalManagedToNative(object managed)
        {
            if (managed == null)
                return IntPtr.Zero;
            byte[] bytes;
            try
            {
                bytes = Windows1252.GetBytes((string)managed);
            }
            catch (EncoderFallbackException e)
            {
                throw new ArgumentException("O texto \"" + managed + "\" tem um caractere que o Windows-1252 não representa: " +
                                            e.CharUnknown, e);
            }
            IntPtr block = Marshal.AllocHGlobal(4 + bytes.Length + 1);
            Marshal.WriteInt32(block, bytes.Length);
            Marshal.Copy(bytes, 0, block + 4, bytes.Length);
            Marshal.WriteByte(block, 4 + bytes.Length, 0);
            return block + 4;
        }

        /// <summary>Libera o texto contado depois da chamada.</summary>
        public void CleanUpNativeData(IntPtr native)
        {
            if (native != IntPtr.Zero)
                Marshal.FreeHGlobal(native - 4);
        }

        /// <summary>A biblioteca não devolve textos por este caminho.</summary>
        public object MarshalNativeToManaged(IntPtr native)
        {
            throw new NotSupportedException("The library returns no texts.");
        }

        /// <summary>Nada a liberar do lado gerenciado.</summary>
        public void CleanUpManagedData(object managed)
        {
        }

        /// <summary>O tamanho varia com o texto.</summary>
        public int GetNativeDataSize()
        {
            return -1;
        }
    }

    /// <summary>A biblioteca recusou uma chamada: Funcao é o nome da função, Relato o motivo que ela dá
    /// (UltimoRegistro_ZELTRA: os campos, os erros e os avisos da chamada).</summary>
    public sealed class ErroZeltra : Exception
    {
        /// <summary>A função recusada, como "RegistroA2" ou "Inicia_ZELTRA".</summary>
        public string Funcao { get; }

        /// <summary>O motivo que a biblioteca deu.</summary>
        public string Relato { get; }

        /// <summary>Uma recusa de funcao, com o relato da biblioteca.</summary>
        public ErroZeltra(string funcao, string relato) : base(funcao + " recusado:\r\n" + relato)
        {
            Funcao = funcao;
            Relato = relato;
        }
    }

    /// <summary>Uma sessão aberta (Inicia_ZELTRA) pelo construtor e fechada (Finaliza_ZELTRA) por Dispose, ao fim
    /// de um bloco using, também quando o bloco lança uma exceção. Os métodos RegistroXX gravam os registros com
    /// os argumentos do ZeltraGen.h; com excecoes, um registro recusado lança ErroZeltra, sem ele devolve -1 como a
    /// biblioteca.</summary>
    public sealed class Sessao : IDisposable
    {
        private readonly bool excecoes;

        /// <summary>Verdadeiro até Dispose fechar a sessão.</summary>
        public bool Aberta { get; private set; }

        /// <summary>Abre a sessão em diretorioSaida; lança ErroZeltra quando ela não abre (já havia uma aberta, ou
        /// um aviso da biblioteca diz por quê).</summary>
        public Sessao(string diretorioSaida, string diretorioEntrada, bool excecoes = false)
        {
            if (ZeltraGen.Inicia_ZELTRA(diretorioSaida, diretorioEntrada) != 0)
                throw new ErroZeltra("Inicia_ZELTRA", "a sessão não abriu em \"" + diretorioSaida +
                                                          "\": já havia uma aberta, ou o aviso da biblioteca diz por quê");
            this.excecoes = excecoes;
            Aberta = true;
        }

        /// <summary>Fecha a sessão (Finaliza_ZELTRA), se ainda está aberta.</summary>
        public void Dispose()
        {
            if (!Aberta)
                return;
            Aberta = false;
            ZeltraGen.Finaliza_ZELTRA();
        }

        private int Resultado(string funcao, int resultado)
        {
            if (resultado != 0 && excecoes)
                throw new ErroZeltra(funcao, ZeltraGen.UltimoRegistro());
            return resultado;
        }

        // BEGIN GENERATED sessao: scripts/regenerate writes this part from ZeltraGen.h and the library's tables
        /// <summary>Grava o registro A2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="dataMovimento">campo 02, data: Data do Movimento</param>
        /// <param name="meioPagamento">campo 03, alfanumérico, 25 posições: Meio de pagamento registrado nos
        /// documentos emitidos (Dinheiro, Cheque, Cartão de Crédito, Cartão de Débito, etc.)</param>
        /// <param name="codigoTipoDocumento">campo 04, alfanumérico, 1 posição: Código do tipo de documento a
        /// que se refere o pagamento conforme tabela descrita no item 6.2.1.2</param>
        /// <param name="valor">campo 05, numérico, 12 posições, 2 casas decimais: Valor total, com duas casas
        /// decimais, do dia informado no campo 02 correspondente ao meio de pagamento informado no campo 03 e
        /// ao tipo de documento informado no campo 04</param>
        public int RegistroA2(string dataMovimento, string meioPagamento, string codigoTipoDocumento, string valor)
        {
            return Resultado("RegistroA2", ZeltraGen.RegistroA2(dataMovimento, meioPagamento, codigoTipoDocumento,
                valor));
        }

        /// <summary>Grava o registro D1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, numérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroD1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroD1", ZeltraGen.RegistroD1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro D2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="numeroFabricacaoEcf">campo 03, alfanumérico, 20 posições: Nº de fabricação do
        /// ECF</param>
        /// <param name="letraMfAdicional">campo 04, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 05, alfanumérico, 7 posições: Tipo do ECF</param>
        /// <param name="marcaEcf">campo 06, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 07, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="cooImpressaoDav">campo 08, numérico, 6 posições: Contador de Ordem de Operação do
        /// documento onde o DAV foi impresso pelo ECF</param>
        /// <param name="numeroDav">campo 09, alfanumérico, 13 posições: Número do DAV emitido</param>
        /// <param name="dataEmissaoDav">campo 10, data: Data de emissão do DAV</param>
        /// <param name="tituloDav">campo 11, alfanumérico, 30 posições: Título atribuído ao DAV de acordo com
        /// sua função. Ex:Orçamento, Pedido, etc.</param>
        /// <param name="valorTotalDav">campo 12, numérico, 8 posições, 2 casas decimais: Valor total do DAV
        /// emitido, com duas casas decimais</param>
        /// <param name="cooDocumentoVinculado">campo 13, numérico, 6 posições: Contador de Ordem de Operação do
        /// documento fiscal vinculado</param>
        /// <param name="numeroSequencialEcf">campo 14, numérico, 3 posições: Número sequencial do ECF emissor
        /// do documento fiscal vinculado</param>
        /// <param name="nomeCliente">campo 15, alfanumérico, 40 posições: Nome do Cliente</param>
        /// <param name="cpfCnpjAdquirente">campo 16, numérico, 14 posições: CPF ou CNPJ do adquirente</param>
        public int RegistroD2(string cnpj, string numeroFabricacaoEcf, string letraMfAdicional, string tipoEcf,
            string marcaEcf, string modeloEcf, string cooImpressaoDav, string numeroDav, string dataEmissaoDav,
            string tituloDav, string valorTotalDav, string cooDocumentoVinculado, string numeroSequencialEcf,
            string nomeCliente, string cpfCnpjAdquirente)
        {
            return Resultado("RegistroD2", ZeltraGen.RegistroD2(cnpj, numeroFabricacaoEcf, letraMfAdicional,
                tipoEcf, marcaEcf, modeloEcf, cooImpressaoDav, numeroDav, dataEmissaoDav, tituloDav, valorTotalDav,
                cooDocumentoVinculado, numeroSequencialEcf, nomeCliente, cpfCnpjAdquirente));
        }

        /// <summary>Grava o registro D3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroDav">campo 02, numérico, 13 posições: Número do DAV onde está contido este
        /// item</param>
        /// <param name="dataInclusao">campo 03, data: Data de inclusão do item no DAV</param>
        /// <param name="numeroItem">campo 04, numérico, 3 posições: Número sequencial do item registrado no
        /// documento</param>
        /// <param name="codigoProduto">campo 05, alfanumérico, 14 posições: Código do produto ou serviço
        /// registrado no documento.</param>
        /// <param name="descricaoProduto">campo 06, alfanumérico, 100 posições: Descrição do produto ou serviço
        /// constante no Cupom Fiscal</param>
        /// <param name="quantidade">campo 07, numérico, 7 posições: Quantidade, sem a separação das casas
        /// decimais</param>
        /// <param name="unidade">campo 08, alfanumérico, 3 posições: Unidade de medida</param>
        /// <param name="valorUnitario">campo 09, numérico, 8 posições: Valor unitário do produto ou serviço,
        /// sem a separação das casas decimais.</param>
        /// <param name="valorDesconto">campo 10, numérico, 8 posições, 2 casas decimais: Valor do desconto
        /// incidente sobre o valor do item, com duas casas decimais.</param>
        /// <param name="valorAcrescimo">campo 11, numérico, 8 posições, 2 casas decimais: Valor do acréscimo
        /// incidente sobre o valor do item, com duas casas decimais.</param>
        /// <param name="valorTotalLiquido">campo 12, numérico, 14 posições, 2 casas decimais: Valor total
        /// líquido do item, com duas casas decimais.</param>
        /// <param name="codigoTotalizador">campo 13, alfanumérico, 7 posições: Código do totalizador relativo
        /// ao produto ou serviço conforme tabela abaixo.</param>
        /// <param name="indicadorCancelamento">campo 14, alfanumérico, 1 posição: Informar "S" ou "N", conforme
        /// tenha ocorrido ou não, a marcação do cancelamento do item no documento auxiliar de venda.</param>
        public int RegistroD3(string numeroDav, string dataInclusao, string numeroItem, string codigoProduto,
            string descricaoProduto, string quantidade, string unidade, string valorUnitario, string valorDesconto,
            string valorAcrescimo, string valorTotalLiquido, string codigoTotalizador, string indicadorCancelamento)
        {
            return Resultado("RegistroD3", ZeltraGen.RegistroD3(numeroDav, dataInclusao, numeroItem, codigoProduto,
                descricaoProduto, quantidade, unidade, valorUnitario, valorDesconto, valorAcrescimo,
                valorTotalLiquido, codigoTotalizador, indicadorCancelamento));
        }

        /// <summary>Grava o registro D9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroD9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroD9", ZeltraGen.RegistroD9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro E1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, numérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroE1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroE1", ZeltraGen.RegistroE1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro E2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="codigoMercadoria">campo 03, alfanumérico, 14 posições: Código da mercadoria ou produto
        /// cadastrado na tabela a que se refere o requisito XI</param>
        /// <param name="descricaoMercadoria">campo 04, alfanumérico, 50 posições: Descrição da mercadoria ou
        /// produto cadastrada na tabela a que se refere o requisito XI</param>
        /// <param name="unidade">campo 05, alfanumérico, 6 posições: Unidade de medida cadastrada na tabela a
        /// que se refere o requisito X</param>
        /// <param name="mensuracaoEstoque">campo 06, alfanumérico, 1 posição: Informação de estoque positivo
        /// (+) ou negativo (-)</param>
        /// <param name="quantidadeEstoque">campo 07, numérico, 9 posições, 3 casas decimais: Quantidade da
        /// mercadoria ou produto constante no estoque, com três casas decimais.</param>
        public int RegistroE2(string cnpj, string codigoMercadoria, string descricaoMercadoria, string unidade,
            string mensuracaoEstoque, string quantidadeEstoque)
        {
            return Resultado("RegistroE2", ZeltraGen.RegistroE2(cnpj, codigoMercadoria, descricaoMercadoria,
                unidade, mensuracaoEstoque, quantidadeEstoque));
        }

        /// <summary>Grava o registro E3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacaoEcf">campo 02, alfanumérico, 20 posições: Número de fabricação do ECF
        /// responsável pela atualização do estoque</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 04, alfanumérico, 7 posições: Tipo de ECF</param>
        /// <param name="marcaEcf">campo 05, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 06, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="dataAtualizacao">campo 07, data: Data da atualização do estoque</param>
        /// <param name="horaAtualizacao">campo 08, numérico, 6 posições: Hora da atualização do estoque</param>
        public int RegistroE3(string numeroFabricacaoEcf, string letraMfAdicional, string tipoEcf, string marcaEcf,
            string modeloEcf, string dataAtualizacao, string horaAtualizacao)
        {
            return Resultado("RegistroE3", ZeltraGen.RegistroE3(numeroFabricacaoEcf, letraMfAdicional, tipoEcf,
                marcaEcf, modeloEcf, dataAtualizacao, horaAtualizacao));
        }

        /// <summary>Grava o registro E9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroE9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroE9", ZeltraGen.RegistroE9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro P1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, numérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroP1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroP1", ZeltraGen.RegistroP1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro P2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="codigoMercadoria">campo 03, alfanumérico, 14 posições: Código da mercadoria ou
        /// serviço</param>
        /// <param name="descricaoMercadoria">campo 04, alfanumérico, 50 posições: Descrição da mercadoria ou
        /// serviço</param>
        /// <param name="unidade">campo 05, alfanumérico, 6 posições: Unidade de medida</param>
        /// <param name="indicadorArredondamento">campo 06, alfanumérico, 1 posição: Indicador de Arredondamento
        /// ou Truncamento, conforme item 7.2.1.3</param>
        /// <param name="indicadorProducao">campo 07, alfanumérico, 1 posição: Indicador de Produção Própria ou
        /// de Terceiro, conforme item 7.2.1.4</param>
        /// <param name="situacaoTributaria">campo 08, alfanumérico, 1 posição: Código da Situação Tributária
        /// conforme tabela constante no item 7.2.1.5</param>
        /// <param name="aliquota">campo 09, numérico, 4 posições: Alíquota, conforme item 7.2.1.6</param>
        /// <param name="valorUnitario">campo 10, numérico, 12 posições, 2 casas decimais: Valor unitário com
        /// duas casas decimais</param>
        public int RegistroP2(string cnpj, string codigoMercadoria, string descricaoMercadoria, string unidade,
            string indicadorArredondamento, string indicadorProducao, string situacaoTributaria, string aliquota,
            string valorUnitario)
        {
            return Resultado("RegistroP2", ZeltraGen.RegistroP2(cnpj, codigoMercadoria, descricaoMercadoria,
                unidade, indicadorArredondamento, indicadorProducao, situacaoTributaria, aliquota, valorUnitario));
        }

        /// <summary>Grava o registro P9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroP9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroP9", ZeltraGen.RegistroP9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro C1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroC1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroC1", ZeltraGen.RegistroC1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro C9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroC9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroC9", ZeltraGen.RegistroC9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro N1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroN1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroN1", ZeltraGen.RegistroN1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro N2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroLaudo">campo 02, alfanumérico, 10 posições: Número do Laudo de Análise
        /// Funcional</param>
        /// <param name="nomeAplicativo">campo 03, alfanumérico, 50 posições: Nome do aplicativo indicado no
        /// Laudo de Análise Técnica</param>
        /// <param name="versaoAplicativo">campo 04, alfanumérico, 10 posições: Versão atual do aplicativo
        /// indicado no Laudo de Análise Técnica</param>
        public int RegistroN2(string numeroLaudo, string nomeAplicativo, string versaoAplicativo)
        {
            return Resultado("RegistroN2", ZeltraGen.RegistroN2(numeroLaudo, nomeAplicativo, versaoAplicativo));
        }

        /// <summary>Grava o registro N3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="nomeArquivo">campo 02, alfanumérico, 50 posições: Nome do arquivo executável</param>
        /// <param name="codigoAutenticacaoMd5">campo 03, alfanumérico, 32 posições: Código de autenticação
        /// (MD-5)</param>
        public int RegistroN3(string nomeArquivo, string codigoAutenticacaoMd5)
        {
            return Resultado("RegistroN3", ZeltraGen.RegistroN3(nomeArquivo, codigoAutenticacaoMd5));
        }

        /// <summary>Grava o registro N9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroN9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroN9", ZeltraGen.RegistroN9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro T1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroT1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroT1", ZeltraGen.RegistroT1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro T9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroT9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroT9", ZeltraGen.RegistroT9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro F1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroF1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroF1", ZeltraGen.RegistroF1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro F9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroF9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroF9", ZeltraGen.RegistroF9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro M1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroM1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroM1", ZeltraGen.RegistroM1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro M9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroM9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroM9", ZeltraGen.RegistroM9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro L1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroL1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroL1", ZeltraGen.RegistroL1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro L9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroL9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroL9", ZeltraGen.RegistroL9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro G1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroG1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroG1", ZeltraGen.RegistroG1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro G9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroG9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroG9", ZeltraGen.RegistroG9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro B1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroB1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroB1", ZeltraGen.RegistroB1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro B9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        public int RegistroB9(string cnpj, string inscricaoEstadual)
        {
            return Resultado("RegistroB9", ZeltraGen.RegistroB9(cnpj, inscricaoEstadual));
        }

        /// <summary>Grava o registro U1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpj">campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, numérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do
        /// estabelecimento</param>
        public int RegistroU1(string cnpj, string inscricaoEstadual, string inscricaoMunicipal, string razaoSocial)
        {
            return Resultado("RegistroU1", ZeltraGen.RegistroU1(cnpj, inscricaoEstadual, inscricaoMunicipal,
                razaoSocial));
        }

        /// <summary>Grava o registro R01. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do
        /// ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 04, alfanumérico, 7 posições: Tipo de ECF</param>
        /// <param name="marcaEcf">campo 05, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 06, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="versaoSoftwareBasico">campo 07, alfanumérico, 10 posições: Versão atual do Software
        /// Básico do ECF gravada na MF</param>
        /// <param name="dataInstalacaoSoftwareBasico">campo 08, data: Data de instalação da versão atual do
        /// Software Básico gravada na Memória Fiscal do ECF</param>
        /// <param name="horaInstalacaoSoftwareBasico">campo 09, numérico, 6 posições: Horário de instalação da
        /// versão atual do Software Básico gravada na Memória Fiscal do ECF</param>
        /// <param name="numeroOrdemEcf">campo 10, alfanumérico, 3 posições: Nº de ordem seqüencial do ECF no
        /// estabelecimento usuário</param>
        /// <param name="cnpjEstabelecimento">campo 11, numérico, 14 posições: CNPJ do estabelecimento usuário
        /// do ECF</param>
        /// <param name="inscricaoEstadualEstabelecimento">campo 12, alfanumérico, 14 posições: Inscrição
        /// Estadual do estabelecimento usuário</param>
        /// <param name="cnpjDesenvolvedora">campo 13, numérico, 14 posições: CNPJ da empresa desenvolvedora do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadualDesenvolvedora">campo 14, numérico, 14 posições: Inscrição Estadual da
        /// empresa desenvolvedora do ZEL-TRA, se houver</param>
        /// <param name="inscricaoMunicipalDesenvolvedora">campo 15, numérico, 14 posições: Inscrição Municipal
        /// da empresa desenvolvedora do ZEL-TRA, se houver</param>
        /// <param name="denominacaoDesenvolvedora">campo 16, alfanumérico, 40 posições: Denominação da empresa
        /// desenvolvedora do ZEL-TRA</param>
        /// <param name="nomeComercialAplicativo">campo 17, alfanumérico, 40 posições: Nome Comercial do
        /// ZEL-TRA</param>
        /// <param name="versaoAplicativo">campo 18, alfanumérico, 10 posições: Versão atual do ZEL-TRA</param>
        /// <param name="md5ListaArquivos">campo 19, alfanumérico, 32 posições: Código MD-5 da lista de arquivos
        /// autenticados</param>
        /// <param name="dataInicioPeriodo">campo 20, data: Data do início do período informado no
        /// arquivo</param>
        /// <param name="dataFimPeriodo">campo 21, data: Data do fim do período informado no arquivo</param>
        /// <param name="versaoEspecificacao">campo 22, alfanumérico, 4 posições: Versão da Especificação de
        /// Requisitos do ZEL-TRA</param>
        public int RegistroR01(string numeroFabricacao, string letraMfAdicional, string tipoEcf, string marcaEcf,
            string modeloEcf, string versaoSoftwareBasico, string dataInstalacaoSoftwareBasico,
            string horaInstalacaoSoftwareBasico, string numeroOrdemEcf, string cnpjEstabelecimento,
            string inscricaoEstadualEstabelecimento, string cnpjDesenvolvedora,
            string inscricaoEstadualDesenvolvedora, string inscricaoMunicipalDesenvolvedora,
            string denominacaoDesenvolvedora, string nomeComercialAplicativo, string versaoAplicativo,
            string md5ListaArquivos, string dataInicioPeriodo, string dataFimPeriodo, string versaoEspecificacao)
        {
            return Resultado("RegistroR01", ZeltraGen.RegistroR01(numeroFabricacao, letraMfAdicional, tipoEcf,
                marcaEcf, modeloEcf, versaoSoftwareBasico, dataInstalacaoSoftwareBasico,
                horaInstalacaoSoftwareBasico, numeroOrdemEcf, cnpjEstabelecimento, inscricaoEstadualEstabelecimento,
                cnpjDesenvolvedora, inscricaoEstadualDesenvolvedora, inscricaoMunicipalDesenvolvedora,
                denominacaoDesenvolvedora, nomeComercialAplicativo, versaoAplicativo, md5ListaArquivos,
                dataInicioPeriodo, dataFimPeriodo, versaoEspecificacao));
        }

        /// <summary>Grava o registro R02. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF relativo à
        /// respectiva Redução Z</param>
        /// <param name="contadorReducaoZ">campo 06, numérico, 6 posições: Nº do Contador de Redução Z relativo
        /// à respectiva redução</param>
        /// <param name="contadorOrdemOperacao">campo 07, numérico, 6 posições: Nº do Contador de Ordem de
        /// Operação relativo à respectiva Redução Z</param>
        /// <param name="contadorReinicioOperacao">campo 08, numérico, 6 posições: Nº do Contador de Reinício de
        /// Operação relativo à respectiva Redução Z</param>
        /// <param name="dataMovimento">campo 09, data: Data das operações relativas à respectiva Redução
        /// Z</param>
        /// <param name="dataEmissao">campo 10, data: Data de emissão da Redução Z</param>
        /// <param name="horaEmissao">campo 11, numérico, 6 posições: Hora de emissão da Redução Z</param>
        /// <param name="valorAcumulado">campo 12, numérico, 14 posições, 2 casas decimais: Valor acumulado
        /// neste totalizador relativo à respectiva Redução Z, com duas casas decimais.</param>
        /// <param name="incidenciaDescontoIssqn">campo 13, alfanumérico, 1 posição: Parâmetro do ECF para
        /// incidência de desconto sobre itens sujeitos ao ISSQN conforme item 7.2.1.4</param>
        public int RegistroR02(string numeroFabricacao, string letraMfAdicional, string modeloEcf,
            string numeroUsuario, string contadorReducaoZ, string contadorOrdemOperacao,
            string contadorReinicioOperacao, string dataMovimento, string dataEmissao, string horaEmissao,
            string valorAcumulado, string incidenciaDescontoIssqn)
        {
            return Resultado("RegistroR02", ZeltraGen.RegistroR02(numeroFabricacao, letraMfAdicional, modeloEcf,
                numeroUsuario, contadorReducaoZ, contadorOrdemOperacao, contadorReinicioOperacao, dataMovimento,
                dataEmissao, horaEmissao, valorAcumulado, incidenciaDescontoIssqn));
        }

        /// <summary>Grava o registro R03. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF</param>
        /// <param name="contadorReducaoZ">campo 06, numérico, 6 posições: Nº do Contador de Redução Z relativo
        /// à respectiva redução</param>
        /// <param name="codigoTotalizador">campo 07, alfanumérico, 7 posições: Código do totalizador conforme
        /// tabela abaixo</param>
        /// <param name="valorAcumulado">campo 08, numérico, 13 posições, 2 casas decimais: Valor acumulado no
        /// totalizador, relativo à respectiva Redução Z, com duas casas decimais.</param>
        public int RegistroR03(string numeroFabricacao, string letraMfAdicional, string modeloEcf,
            string numeroUsuario, string contadorReducaoZ, string codigoTotalizador, string valorAcumulado)
        {
            return Resultado("RegistroR03", ZeltraGen.RegistroR03(numeroFabricacao, letraMfAdicional, modeloEcf,
                numeroUsuario, contadorReducaoZ, codigoTotalizador, valorAcumulado));
        }

        /// <summary>Grava o registro R04. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF</param>
        /// <param name="contadorDocumento">campo 06, numérico, 6 posições: Nº do contador do respectivo
        /// documento emitido</param>
        /// <param name="coo">campo 07, numérico, 6 posições: Nº do COO relativo ao respectivo documento</param>
        /// <param name="dataInicioEmissao">campo 08, data: Data de início da emissão do documento impressa no
        /// cabeçalho do documento</param>
        /// <param name="valorTotal">campo 09, numérico, 14 posições, 2 casas decimais: Valor total do
        /// documento, com duas casas decimais.</param>
        /// <param name="desconto">campo 10, numérico, 13 posições, 2 casas decimais: Valor do desconto ou
        /// Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais.</param>
        /// <param name="tipoDesconto">campo 11, alfanumérico, 1 posição: Informar V para valor monetário ou P
        /// para percentual</param>
        /// <param name="acrescimo">campo 12, numérico, 13 posições, 2 casas decimais: Valor do acréscimo ou
        /// Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais.</param>
        /// <param name="tipoAcrescimo">campo 13, alfanumérico, 1 posição: Informar V para valor monetário ou P
        /// para percentual</param>
        /// <param name="valorTotalLiquido">campo 14, numérico, 14 posições, 2 casas decimais: Valor total do
        /// Cupom Fiscal após desconto/acréscimo, com duas casas decimais.</param>
        /// <param name="indicadorCancelamento">campo 15, alfanumérico, 1 posição: Informar "S" ou "N", conforme
        /// tenha ocorrido ou não, o cancelamento do documento.</param>
        /// <param name="cancelamentoAcrescimo">campo 16, numérico, 13 posições: Valor do cancelamento de
        /// acréscimo no subtotal</param>
        /// <param name="ordemDescontoAcrescimo">campo 17, alfanumérico, 1 posição: Indicador de ordem de
        /// aplicação de desconto/acréscimo em Subtotal. "D" ou "A" caso tenha ocorrido primeiro desconto ou
        /// acréscimo, respectivamente</param>
        /// <param name="nomeAdquirente">campo 18, alfanumérico, 40 posições: Nome do Cliente</param>
        /// <param name="cpfCnpjAdquirente">campo 19, numérico, 14 posições: CPF ou CNPJ do adquirente</param>
        public int RegistroR04(string numeroFabricacao, string letraMfAdicional, string modeloEcf,
            string numeroUsuario, string contadorDocumento, string coo, string dataInicioEmissao, string valorTotal,
            string desconto, string tipoDesconto, string acrescimo, string tipoAcrescimo, string valorTotalLiquido,
            string indicadorCancelamento, string cancelamentoAcrescimo, string ordemDescontoAcrescimo,
            string nomeAdquirente, string cpfCnpjAdquirente)
        {
            return Resultado("RegistroR04", ZeltraGen.RegistroR04(numeroFabricacao, letraMfAdicional, modeloEcf,
                numeroUsuario, contadorDocumento, coo, dataInicioEmissao, valorTotal, desconto, tipoDesconto,
                acrescimo, tipoAcrescimo, valorTotalLiquido, indicadorCancelamento, cancelamentoAcrescimo,
                ordemDescontoAcrescimo, nomeAdquirente, cpfCnpjAdquirente));
        }

        /// <summary>Grava o registro R05. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do
        /// ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Número de ordem do usuário do
        /// ECF</param>
        /// <param name="coo">campo 06, numérico, 6 posições: Número do COO relativo ao respectivo
        /// documento</param>
        /// <param name="contadorDocumento">campo 07, numérico, 6 posições: Número do contador do respectivo
        /// documento emitido</param>
        /// <param name="numeroItem">campo 08, numérico, 3 posições: Número do item registrado no
        /// documento</param>
        /// <param name="codigoProduto">campo 09, alfanumérico, 14 posições: Código do produto ou serviço
        /// registrado no documento.</param>
        /// <param name="descricaoProduto">campo 10, alfanumérico, 100 posições: Descrição do produto ou serviço
        /// constante no Cupom Fiscal</param>
        /// <param name="quantidade">campo 11, numérico, 7 posições: Quantidade comercializada, sem a separação
        /// das casas decimais</param>
        /// <param name="unidade">campo 12, alfanumérico, 3 posições: Unidade de medida</param>
        /// <param name="valorUnitario">campo 13, numérico, 8 posições: Valor unitário do produto ou serviço,
        /// sem a separação das casas decimais.</param>
        /// <param name="descontoItem">campo 14, numérico, 8 posições, 2 casas decimais: Valor do desconto
        /// incidente sobre o valor do item, com duas casas decimais.</param>
        /// <param name="acrescimoItem">campo 15, numérico, 8 posições, 2 casas decimais: Valor do acréscimo
        /// incidente sobre o valor do item, com duas casas decimais.</param>
        /// <param name="valorTotalLiquido">campo 16, numérico, 14 posições, 2 casas decimais: Valor total
        /// líquido do item, com duas casas decimais.</param>
        /// <param name="codigoTotalizador">campo 17, alfanumérico, 7 posições: Código do totalizador relativo
        /// ao produto ou serviço conforme tabela abaixo.</param>
        /// <param name="indicadorCancelamento">campo 18, alfanumérico, 1 posição: Informar "S" ou "N", conforme
        /// tenha ocorrido ou não, o cancelamento total do item no documento. Informar "P" quando ocorrer o
        /// cancelamento parcial do item.</param>
        /// <param name="quantidadeCancelada">campo 19, numérico, 7 posições: Quantidade cancelada, no caso de
        /// cancelamento parcial de item, sem a separação das casas decimais.</param>
        /// <param name="valorCancelado">campo 20, numérico, 13 posições: Valor cancelado, no caso de
        /// cancelamento parcial de item.</param>
        /// <param name="cancelamentoAcrescimo">campo 21, numérico, 13 posições: Valor do cancelamento de
        /// acréscimo no item</param>
        /// <param name="indicadorArredondamento">campo 22, alfanumérico, 1 posição: Indicador de Arredondamento
        /// ou Truncamento relativo à regra de cálculo do valor total líquido do item, sendo T para truncamento
        /// ou A para arredondamento</param>
        /// <param name="indicadorProducao">campo 23, alfanumérico, 1 posição: Indicador de Produção Própria ou
        /// de Terceiro relativo à mercadoria, sendo P para mercadoria de produção própria ou T para mercadoria
        /// produzida por terceiros</param>
        /// <param name="casasDecimaisQuantidade">campo 24, numérico, 1 posição: Parâmetro de número de casas
        /// decimais da quantidade</param>
        /// <param name="casasDecimaisValorUnitario">campo 25, numérico, 1 posição: Parâmetro de número de casas
        /// decimais de valor unitário</param>
        public int RegistroR05(string numeroFabricacao, string letraMfAdicional, string modeloEcf,
            string numeroUsuario, string coo, string contadorDocumento, string numeroItem, string codigoProduto,
            string descricaoProduto, string quantidade, string unidade, string valorUnitario, string descontoItem,
            string acrescimoItem, string valorTotalLiquido, string codigoTotalizador, string indicadorCancelamento,
            string quantidadeCancelada, string valorCancelado, string cancelamentoAcrescimo,
            string indicadorArredondamento, string indicadorProducao, string casasDecimaisQuantidade,
            string casasDecimaisValorUnitario)
        {
            return Resultado("RegistroR05", ZeltraGen.RegistroR05(numeroFabricacao, letraMfAdicional, modeloEcf,
                numeroUsuario, coo, contadorDocumento, numeroItem, codigoProduto, descricaoProduto, quantidade,
                unidade, valorUnitario, descontoItem, acrescimoItem, valorTotalLiquido, codigoTotalizador,
                indicadorCancelamento, quantidadeCancelada, valorCancelado, cancelamentoAcrescimo,
                indicadorArredondamento, indicadorProducao, casasDecimaisQuantidade, casasDecimaisValorUnitario));
        }

        /// <summary>Grava o registro R06. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do
        /// ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Número de ordem do usuário do
        /// ECF</param>
        /// <param name="coo">campo 06, numérico, 6 posições: Número do COO relativo ao respectivo
        /// documento</param>
        /// <param name="gnf">campo 07, numérico, 6 posições: Número do GNF relativo ao respectivo documento,
        /// quando houver</param>
        /// <param name="grg">campo 08, numérico, 6 posições: Número do GRG relativo ao respectivo documento
        /// (vide item 7.6.1.2)</param>
        /// <param name="cdc">campo 09, numérico, 4 posições: Número do CDC relativo ao respectivo documento
        /// (vide item 7.6.1.3)</param>
        /// <param name="denominacao">campo 10, alfanumérico, 2 posições: Símbolo referente à denominação do
        /// documento fiscal, conforme tabela abaixo</param>
        /// <param name="dataFinalEmissao">campo 11, data: Data final de emissão (impressa no rodapé do
        /// documento)</param>
        /// <param name="horaFinalEmissao">campo 12, numérico, 6 posições: Hora final de emissão (impressa no
        /// rodapé do documento)</param>
        public int RegistroR06(string numeroFabricacao, string letraMfAdicional, string modeloEcf,
            string numeroUsuario, string coo, string gnf, string grg, string cdc, string denominacao,
            string dataFinalEmissao, string horaFinalEmissao)
        {
            return Resultado("RegistroR06", ZeltraGen.RegistroR06(numeroFabricacao, letraMfAdicional, modeloEcf,
                numeroUsuario, coo, gnf, grg, cdc, denominacao, dataFinalEmissao, horaFinalEmissao));
        }

        /// <summary>Grava o registro R07. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do
        /// ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Número de ordem do usuário do
        /// ECF</param>
        /// <param name="coo">campo 06, numérico, 6 posições: Número do COO relativo ao respectivo Cupom Fiscal
        /// ou Comprovante Não Fiscal</param>
        /// <param name="ccf">campo 07, numérico, 6 posições: Número do Contador de Cupom Fiscal relativo ao
        /// respectivo Cupom Fiscal emitido</param>
        /// <param name="gnf">campo 08, numérico, 6 posições: Número do Contador Geral Não Fiscal relativo ao
        /// respectivo Comprovante Não Fiscal emitido</param>
        /// <param name="meioPagamento">campo 09, alfanumérico, 15 posições: Descrição do totalizador parcial de
        /// meio de pagamento</param>
        /// <param name="valorPago">campo 10, numérico, 13 posições, 2 casas decimais: Valor do pagamento
        /// efetuado, com duas casas decimais</param>
        /// <param name="indicadorEstorno">campo 11, alfanumérico, 1 posição: Informar "S" ou "N", conforme
        /// tenha ocorrido ou não, o estorno do pagamento, ou P para estorno parcial do pagamento</param>
        /// <param name="valorEstornado">campo 12, numérico, 13 posições, 2 casas decimais: Valor do estorno
        /// efetuado, com duas casas decimais</param>
        public int RegistroR07(string numeroFabricacao, string letraMfAdicional, string modeloEcf,
            string numeroUsuario, string coo, string ccf, string gnf, string meioPagamento, string valorPago,
            string indicadorEstorno, string valorEstornado)
        {
            return Resultado("RegistroR07", ZeltraGen.RegistroR07(numeroFabricacao, letraMfAdicional, modeloEcf,
                numeroUsuario, coo, ccf, gnf, meioPagamento, valorPago, indicadorEstorno, valorEstornado));
        }

        /// <summary>Grava o registro C2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpjEstabelecimento">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário
        /// do ZEL-TRA</param>
        /// <param name="identificadorAbastecimento">campo 03, alfanumérico, 15 posições: Identificador do
        /// abastecimento (chave)</param>
        /// <param name="numeroTanque">campo 04, alfanumérico, 3 posições: Nº do Tanque onde estava armazenado o
        /// combustível abastecido</param>
        /// <param name="numeroBomba">campo 05, alfanumérico, 3 posições: Nº da Bomba abastecida pelo Tanque
        /// informado no campo 03</param>
        /// <param name="numeroBico">campo 06, alfanumérico, 3 posições: Nº do Bico de Abastecimento da Bomba
        /// informada no campo 04</param>
        /// <param name="tipoCombustivel">campo 07, alfanumérico, 20 posições: Tipo do Combustível abastecido
        /// pela Bomba/Bico informados nos campos 04 e 05</param>
        /// <param name="dataAbastecimento">campo 08, data: Data em que foi concluído ou capturado o
        /// abastecimento, obtida do equipamento concentrador, se possível, ou do relógio do PC, no formato
        /// aaaammdd</param>
        /// <param name="horaAbastecimento">campo 09, numérico, 6 posições: Hora em que foi concluído ou
        /// capturado o abastecimento, obtida do equipamento concentrador, se possível, ou do relógio do PC, no
        /// formato hhmms</param>
        /// <param name="encerranteInicial">campo 10, numérico, 15 posições: Valor do Encerrante capturado da
        /// bomba/bico informados nos campos 04 e 05, ao iniciar o abastecimento.</param>
        /// <param name="encerranteFinal">campo 11, numérico, 15 posições: Valor do Encerrante capturado da
        /// bomba/bico informados nos campos 04 e 05, ao finalizar o abastecimento.</param>
        /// <param name="statusAbastecimento">campo 12, alfanumérico, 10 posições: Status atribuído ao registro
        /// do abastecimento capturado da bomba conforme descrito na alínea "a" do item 1 do Requisito
        /// XXXV</param>
        /// <param name="numeroFabricacaoEcf">campo 13, alfanumérico, 20 posições: Número de fabricação do ECF
        /// que emitiu o Cupom Fiscal relativo ao respectivo abastecimento</param>
        /// <param name="dataCupom">campo 14, data: Data do movimento impressa no cabeçalho do Cupom Fiscal
        /// relativo ao respectivo abastecimento, no formato aaaammdd</param>
        /// <param name="horaCupom">campo 15, numérico, 6 posições: Hora do movimento impressa no cabeçalho do
        /// Cupom Fiscal relativo ao respectivo abastecimento, no formato hhmmss</param>
        /// <param name="cooCupom">campo 16, numérico, 6 posições: COO (Contador de Ordem de Operação) do Cupom
        /// Fiscal relativo ao respectivo abastecimento</param>
        /// <param name="numeroNotaFiscal">campo 17, numérico, 6 posições: Número da Nota Fiscal emitida
        /// manualmente ou por PED no caso previsto nas alíneas "b" e "c" do item 1 do Requisito XVII, relativa
        /// ao respectivo abastecimento</param>
        /// <param name="volume">campo 18, numérico, 6 posições, 3 casas decimais: Volume de combustível
        /// registrado no Cupom Fiscal ou Nota Fiscal relativos ao respectivo abastecimento, armazenado em Banco
        /// de Dados conforme descrito no item 2 doRequisito XXXII. (valor com 3 casas decimais sem separação
        /// das casas decimais)</param>
        public int RegistroC2(string cnpjEstabelecimento, string identificadorAbastecimento, string numeroTanque,
            string numeroBomba, string numeroBico, string tipoCombustivel, string dataAbastecimento,
            string horaAbastecimento, string encerranteInicial, string encerranteFinal, string statusAbastecimento,
            string numeroFabricacaoEcf, string dataCupom, string horaCupom, string cooCupom,
            string numeroNotaFiscal, string volume)
        {
            return Resultado("RegistroC2", ZeltraGen.RegistroC2(cnpjEstabelecimento, identificadorAbastecimento,
                numeroTanque, numeroBomba, numeroBico, tipoCombustivel, dataAbastecimento, horaAbastecimento,
                encerranteInicial, encerranteFinal, statusAbastecimento, numeroFabricacaoEcf, dataCupom, horaCupom,
                cooCupom, numeroNotaFiscal, volume));
        }

        /// <summary>Grava o registro B2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpjEstabelecimento">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário
        /// do ZEL-TRA</param>
        /// <param name="numeroBomba">campo 03, alfanumérico, 3 posições: Número da bomba que sofreu a
        /// substituição da placa</param>
        /// <param name="numeroBico">campo 04, alfanumérico, 3 posições: Número da bico da bomba que sofreu a
        /// substituição da placa</param>
        /// <param name="dataSubstituicao">campo 05, data: Data de realização da substituição da placa, no
        /// formato aaaammdd</param>
        /// <param name="horaSubstituicao">campo 06, numérico, 6 posições: Horário de realização da substituição
        /// da placa, no formato hhmmss</param>
        /// <param name="motivo">campo 07, alfanumérico, 50 posições: Motivo da substituição da placa</param>
        /// <param name="cnpjEmpresaSubstituicao">campo 08, numérico, 14 posições: CNPJ da empresa que realizou
        /// a substituição da placa</param>
        /// <param name="cpfTecnico">campo 09, numérico, 11 posições: CPF do técnico que realizou a substituição
        /// da placa</param>
        /// <param name="lacresRemovidos">campo 10, alfanumérico, 15 posições: Número do (s) lacre (s) removido
        /// (s) da bomba para a realização da substituição da placa</param>
        /// <param name="lacresAplicados">campo 11, alfanumérico, 15 posições: Número do (s) lacre (s) aplicado
        /// (s) na bomba após a realização da substituição da placa</param>
        /// <param name="encerranteAntes">campo 12, numérico, 15 posições: Valor do encerrante imediatamente
        /// antes da substituição da placa</param>
        /// <param name="encerranteDepois">campo 13, numérico, 15 posições: Valor do encerrante imediatamente
        /// após a substituição da placa</param>
        public int RegistroB2(string cnpjEstabelecimento, string numeroBomba, string numeroBico,
            string dataSubstituicao, string horaSubstituicao, string motivo, string cnpjEmpresaSubstituicao,
            string cpfTecnico, string lacresRemovidos, string lacresAplicados, string encerranteAntes,
            string encerranteDepois)
        {
            return Resultado("RegistroB2", ZeltraGen.RegistroB2(cnpjEstabelecimento, numeroBomba, numeroBico,
                dataSubstituicao, horaSubstituicao, motivo, cnpjEmpresaSubstituicao, cpfTecnico, lacresRemovidos,
                lacresAplicados, encerranteAntes, encerranteDepois));
        }

        /// <summary>Grava o registro T2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpjEstabelecimento">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário
        /// do ZEL-TRA</param>
        /// <param name="dataMovimento">campo 03, data: Data a que se refere o movimento informado</param>
        /// <param name="tipoDocumento">campo 04, alfanumérico, 10 posições: Tipo do documento a que se refere o
        /// movimento informado, conforme item 7.2.1.3</param>
        /// <param name="serie">campo 05, alfanumérico, 2 posições: Série do bilhete de passagem, no caso deste
        /// tipo de documento</param>
        /// <param name="primeiroBilhete">campo 06, numérico, 6 posições: Nº do primeiro bilhete de passagem
        /// emitido no dia informado no campo 03, no caso deste tipo de documento</param>
        /// <param name="ultimoBilhete">campo 07, numérico, 6 posições: Nº do último bilhete de passagem emitido
        /// no dia informado no campo 03, no caso deste tipo de documento</param>
        /// <param name="numeroFabricacaoEcf">campo 08, alfanumérico, 20 posições: Número de fabricação do ECF,
        /// no caso de documento emitido por este equipamento</param>
        /// <param name="contadorReducaoZ">campo 09, numérico, 6 posições: Nº do Contador de Redução Z relativo
        /// ao documento Redução Z emitido pelo ECF informado no campo 08 no dia informado no campo 03</param>
        /// <param name="cfop">campo 10, alfanumérico, 4 posições: CFOP relativo ao movimento informado</param>
        /// <param name="valorContabil">campo 11, numérico, 13 posições, 2 casas decimais: Valor contábil do
        /// movimento informado, com duas casas decimais</param>
        /// <param name="baseCalculo">campo 12, numérico, 13 posições, 2 casas decimais: Base de Cálculo
        /// relativa ao movimento informado, com duas casas decimais</param>
        /// <param name="aliquotaIcms">campo 13, numérico, 4 posições: Alíquota do ICMS incidente sobre o
        /// movimento informado</param>
        /// <param name="valorIcms">campo 14, numérico, 13 posições, 2 casas decimais: Valor do ICMS incidente
        /// sobre o movimento informado, com duas casas decimais</param>
        /// <param name="valorIsentas">campo 15, numérico, 13 posições, 2 casas decimais: Valor das prestações
        /// isentas do ICMS relativas ao movimento informado, com duas casas decimais</param>
        /// <param name="valorOutras">campo 16, numérico, 13 posições, 2 casas decimais: Valor de outras
        /// situações tributárias relativas ao movimento informado, com duas casas decimais</param>
        public int RegistroT2(string cnpjEstabelecimento, string dataMovimento, string tipoDocumento, string serie,
            string primeiroBilhete, string ultimoBilhete, string numeroFabricacaoEcf, string contadorReducaoZ,
            string cfop, string valorContabil, string baseCalculo, string aliquotaIcms, string valorIcms,
            string valorIsentas, string valorOutras)
        {
            return Resultado("RegistroT2", ZeltraGen.RegistroT2(cnpjEstabelecimento, dataMovimento, tipoDocumento,
                serie, primeiroBilhete, ultimoBilhete, numeroFabricacaoEcf, contadorReducaoZ, cfop, valorContabil,
                baseCalculo, aliquotaIcms, valorIcms, valorIsentas, valorOutras));
        }

        /// <summary>Grava o registro F2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpjOrgaoDelegacao">campo 02, numérico, 14 posições: Número do CNPJ do órgão de
        /// delegação do transporte</param>
        /// <param name="cnpjEmpresaTransporte">campo 03, numérico, 14 posições: Número do CNPJ da empresa do
        /// serviço de transporte</param>
        /// <param name="localEmissao">campo 04, numérico, 20 posições: Código do local de emissão do manifesto
        /// fiscal de viagem, conforme item 7.2.1.3</param>
        /// <param name="numeroLinha">campo 05, numérico, 8 posições: Número de identificação do registro da
        /// linha</param>
        /// <param name="descricaoLinha">campo 06, alfanumérico, 80 posições: Descrição da linha, identificando
        /// o itinerário</param>
        /// <param name="dataPartida">campo 07, data: Data previsto de partida da viagem previsto na
        /// venda.</param>
        /// <param name="horaPartida">campo 08, numérico, 6 posições: Horário previsto de partida da viagem
        /// previsto na venda.</param>
        /// <param name="tipoViagem">campo 09, numérico, 2 posições: Código do tipo de viagem, conforme item
        /// 7.2.1.5.</param>
        public int RegistroF2(string cnpjOrgaoDelegacao, string cnpjEmpresaTransporte, string localEmissao,
            string numeroLinha, string descricaoLinha, string dataPartida, string horaPartida, string tipoViagem)
        {
            return Resultado("RegistroF2", ZeltraGen.RegistroF2(cnpjOrgaoDelegacao, cnpjEmpresaTransporte,
                localEmissao, numeroLinha, descricaoLinha, dataPartida, horaPartida, tipoViagem));
        }

        /// <summary>Grava o registro F3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do
        /// ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Número de ordem do usuário do
        /// ECF</param>
        /// <param name="ccf">campo 06, numérico, 6 posições: Número do contador Contador de Cupom
        /// Fiscal</param>
        /// <param name="coo">campo 07, numérico, 6 posições: Contador de Ordem de Operação do documento onde o
        /// DAV foi impresso pelo ECF</param>
        /// <param name="pontoOrigem">campo 08, numérico, 20 posições: Código do ponto de origem da prestação do
        /// serviço, conforme item 7.2.1.3</param>
        /// <param name="pontoDestino">campo 09, numérico, 20 posições: Código do ponto de destino da prestação
        /// do serviço, conforme item 7.2.1.3</param>
        /// <param name="valorTotal">campo 10, numérico, 14 posições, 2 casas decimais: Valor total do
        /// documento, com duas casas decimais.</param>
        /// <param name="situacaoTributaria">campo 11, alfanumérico, 1 posição: Código da situação tributária,
        /// conforme item 7.3.1.3</param>
        /// <param name="tipoServico">campo 12, numérico, 2 posições: Código do tipo de serviço vendido,
        /// conforme item 7.3.1.4</param>
        /// <param name="poltrona">campo 13, numérico, 2 posições: Número da poltrona vendida.</param>
        public int RegistroF3(string numeroFabricacao, string letraMfAdicional, string modeloEcf,
            string numeroUsuario, string ccf, string coo, string pontoOrigem, string pontoDestino,
            string valorTotal, string situacaoTributaria, string tipoServico, string poltrona)
        {
            return Resultado("RegistroF3", ZeltraGen.RegistroF3(numeroFabricacao, letraMfAdicional, modeloEcf,
                numeroUsuario, ccf, coo, pontoOrigem, pontoDestino, valorTotal, situacaoTributaria, tipoServico,
                poltrona));
        }

        /// <summary>Grava o registro M2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpjEmpresaTransporte">campo 02, numérico, 14 posições: Nº do CNPJ da matriz da empresa
        /// do serviço de transporte</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: IE da empresa do serviço de
        /// transporte</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: IM da empresa do serviço de
        /// transporte</param>
        /// <param name="numeroFabricacao">campo 05, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 06, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 07, alfanumérico, 7 posições: Tipo do ECF</param>
        /// <param name="marcaEcf">campo 08, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 09, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 10, numérico, 2 posições: Nº de ordem do usuário do ECF</param>
        /// <param name="ccf">campo 11, numérico, 6 posições: Nº do Contador de Cupom Fiscal</param>
        /// <param name="coo">campo 12, numérico, 6 posições: Contador de Ordem de Operação do documento onde o
        /// DAV foi impresso pelo ECF</param>
        /// <param name="dataEmissao">campo 13, data: Data de emissão do bilhete de passagem</param>
        /// <param name="horaEmissao">campo 14, numérico, 6 posições: Hora de emissão do bilhete de
        /// passagem</param>
        /// <param name="modalidade">campo 15, numérico, 2 posições: Código da modalidade do transporte</param>
        /// <param name="categoria">campo 16, numérico, 2 posições: Código da categoria do transporte</param>
        /// <param name="numeroLinha">campo 17, alfanumérico, 8 posições: Número de identificação do registro da
        /// linha</param>
        /// <param name="pontoOrigem">campo 18, alfanumérico, 20 posições: Código do ponto de origem da
        /// prestação do serviço, conforme item 7.2.1.6</param>
        /// <param name="pontoDestino">campo 19, alfanumérico, 20 posições: Código do ponto de destino da
        /// prestação do serviço, conforme item 7.2.1.6</param>
        /// <param name="tipoServico">campo 20, numérico, 2 posições: Tipo do serviço vendido, conforme item
        /// 7.2.1.7</param>
        /// <param name="dataViagem">campo 21, data: Data prevista da viagem</param>
        /// <param name="horaViagem">campo 22, numérico, 6 posições: Hora prevista da viagem</param>
        /// <param name="tipoViagem">campo 23, numérico, 2 posições: Tipo de viagem</param>
        /// <param name="poltrona">campo 24, numérico, 7 posições: Número da poltrona</param>
        /// <param name="plataforma">campo 25, alfanumérico, 15 posições: Plataforma de Embarque</param>
        /// <param name="motivoDesconto">campo 26, numérico, 2 posições: Código do motivo do desconto na tarifa,
        /// conforme item 7.2.1.8</param>
        /// <param name="valorTarifa">campo 27, numérico, 8 posições: Valor da tarifa</param>
        /// <param name="aliquotaIcms">campo 28, numérico, 4 posições: Alíquota do ICMS</param>
        /// <param name="valorPedagio">campo 29, numérico, 8 posições, 2 casas decimais: Valor do pedágio, com
        /// duas casas decimais.</param>
        /// <param name="taxaEmbarque">campo 30, numérico, 8 posições, 2 casas decimais: Valor da taxa de
        /// embarque, com duas casas decimais.</param>
        /// <param name="valorTotal">campo 31, numérico, 8 posições, 2 casas decimais: Valor total, com duas
        /// casas decimais.</param>
        /// <param name="formaPagamento">campo 32, numérico, 2 posições: Forma de pagamento, conforme item
        /// 7.2.1.9</param>
        /// <param name="valorPago">campo 33, numérico, 8 posições, 2 casas decimais: Valor pago, com duas casas
        /// decimais.</param>
        /// <param name="nomePassageiro">campo 34, alfanumérico, 50 posições: Nome do Passageiro</param>
        /// <param name="documentoPassageiro">campo 35, alfanumérico, 20 posições: Número de documento de
        /// identificação de fé pública com foto do passageiro</param>
        /// <param name="numeroSac">campo 36, alfanumérico, 10 posições: Número do Serviço de Atendimento ao
        /// Cliente (SAC) da empresa do serviço de transporte</param>
        /// <param name="agenciaEmissora">campo 37, numérico, 30 posições: Razão social da agência emissora do
        /// bilhete de passagem</param>
        public int RegistroM2(string cnpjEmpresaTransporte, string inscricaoEstadual, string inscricaoMunicipal,
            string numeroFabricacao, string letraMfAdicional, string tipoEcf, string marcaEcf, string modeloEcf,
            string numeroUsuario, string ccf, string coo, string dataEmissao, string horaEmissao, string modalidade,
            string categoria, string numeroLinha, string pontoOrigem, string pontoDestino, string tipoServico,
            string dataViagem, string horaViagem, string tipoViagem, string poltrona, string plataforma,
            string motivoDesconto, string valorTarifa, string aliquotaIcms, string valorPedagio,
            string taxaEmbarque, string valorTotal, string formaPagamento, string valorPago, string nomePassageiro,
            string documentoPassageiro, string numeroSac, string agenciaEmissora)
        {
            return Resultado("RegistroM2", ZeltraGen.RegistroM2(cnpjEmpresaTransporte, inscricaoEstadual,
                inscricaoMunicipal, numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario,
                ccf, coo, dataEmissao, horaEmissao, modalidade, categoria, numeroLinha, pontoOrigem, pontoDestino,
                tipoServico, dataViagem, horaViagem, tipoViagem, poltrona, plataforma, motivoDesconto, valorTarifa,
                aliquotaIcms, valorPedagio, taxaEmbarque, valorTotal, formaPagamento, valorPago, nomePassageiro,
                documentoPassageiro, numeroSac, agenciaEmissora));
        }

        /// <summary>Grava o registro L2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpjEmpresaTransporte">campo 02, numérico, 14 posições: Nº do CNPJ da matriz da empresa
        /// do serviço de transporte</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: IE da empresa do serviço de
        /// transporte</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: IM da empresa do serviço de
        /// transporte</param>
        /// <param name="numeroFabricacao">campo 05, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 06, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 07, alfanumérico, 7 posições: Tipo do ECF</param>
        /// <param name="marcaEcf">campo 08, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 09, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 10, numérico, 2 posições: Nº de ordem do usuário do ECF</param>
        /// <param name="coo">campo 11, numérico, 6 posições: Contador de Ordem de Operação do documento onde o
        /// DAV foi impresso pelo ECF</param>
        /// <param name="gnf">campo 12, numérico, 6 posições: Número do Contador Geral de Operação Não Fiscal
        /// relativo ao respectivo documento</param>
        /// <param name="grg">campo 13, numérico, 6 posições: Número do Contador Geral de Relatório Gerencial
        /// relativo ao respectivo documento (vide item 7.6.1.2)</param>
        /// <param name="dataEmissao">campo 14, data: Data de emissão do bilhete de passagem</param>
        /// <param name="horaEmissao">campo 15, numérico, 6 posições: Hora de emissão do bilhete de
        /// passagem</param>
        /// <param name="modalidade">campo 16, numérico, 2 posições: Código da modalidade do transporte</param>
        /// <param name="categoria">campo 17, numérico, 2 posições: Código da categoria do transporte</param>
        /// <param name="numeroLinha">campo 18, alfanumérico, 8 posições: Número de identificação do registro da
        /// linha</param>
        /// <param name="pontoOrigem">campo 19, alfanumérico, 20 posições: Código do ponto de origem da
        /// prestação do serviço, conforme item 7.2.1.6</param>
        /// <param name="pontoDestino">campo 20, alfanumérico, 20 posições: Código do ponto de destino da
        /// prestação do serviço, conforme item 7.2.1.6</param>
        /// <param name="tipoServico">campo 21, numérico, 2 posições: Tipo do serviço vendido, conforme item
        /// 7.2.1.7</param>
        /// <param name="dataViagem">campo 22, data: Data prevista da viagem</param>
        /// <param name="horaViagem">campo 23, numérico, 6 posições: Hora prevista da viagem</param>
        /// <param name="tipoViagem">campo 24, numérico, 2 posições: Tipo de viagem</param>
        /// <param name="poltrona">campo 25, numérico, 7 posições: Número da poltrona</param>
        /// <param name="plataforma">campo 26, alfanumérico, 15 posições: Plataforma de Embarque</param>
        /// <param name="motivoDesconto">campo 27, numérico, 2 posições: Código do motivo do desconto na tarifa,
        /// conforme item 7.2.1.8</param>
        /// <param name="valorTarifa">campo 28, numérico, 8 posições: Valor da tarifa</param>
        /// <param name="valorPedagio">campo 29, numérico, 8 posições, 2 casas decimais: Valor do pedágio, com
        /// duas casas decimais.</param>
        /// <param name="taxaEmbarque">campo 30, numérico, 8 posições, 2 casas decimais: Valor da taxa de
        /// embarque, com duas casas decimais.</param>
        /// <param name="valorTotal">campo 31, numérico, 8 posições, 2 casas decimais: Valor total, com duas
        /// casas decimais.</param>
        /// <param name="formaPagamento">campo 32, numérico, 2 posições: Forma de pagamento, conforme item
        /// 7.2.1.9</param>
        /// <param name="valorPago">campo 33, numérico, 8 posições, 2 casas decimais: Valor pago, com duas casas
        /// decimais.</param>
        /// <param name="nomePassageiro">campo 34, alfanumérico, 50 posições: Nome do Passageiro</param>
        /// <param name="documentoPassageiro">campo 35, alfanumérico, 20 posições: Número de documento de
        /// identificação de fé pública com foto do passageiro</param>
        /// <param name="numeroSac">campo 36, alfanumérico, 10 posições: Número do Serviço de Atendimento ao
        /// Cliente (SAC) da empresa do serviço de transporte</param>
        /// <param name="agenciaEmissora">campo 37, numérico, 30 posições: Razão social da agência emissora do
        /// bilhete de passagem</param>
        public int RegistroL2(string cnpjEmpresaTransporte, string inscricaoEstadual, string inscricaoMunicipal,
            string numeroFabricacao, string letraMfAdicional, string tipoEcf, string marcaEcf, string modeloEcf,
            string numeroUsuario, string coo, string gnf, string grg, string dataEmissao, string horaEmissao,
            string modalidade, string categoria, string numeroLinha, string pontoOrigem, string pontoDestino,
            string tipoServico, string dataViagem, string horaViagem, string tipoViagem, string poltrona,
            string plataforma, string motivoDesconto, string valorTarifa, string valorPedagio, string taxaEmbarque,
            string valorTotal, string formaPagamento, string valorPago, string nomePassageiro,
            string documentoPassageiro, string numeroSac, string agenciaEmissora)
        {
            return Resultado("RegistroL2", ZeltraGen.RegistroL2(cnpjEmpresaTransporte, inscricaoEstadual,
                inscricaoMunicipal, numeroFabricacao, letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroUsuario,
                coo, gnf, grg, dataEmissao, horaEmissao, modalidade, categoria, numeroLinha, pontoOrigem,
                pontoDestino, tipoServico, dataViagem, horaViagem, tipoViagem, poltrona, plataforma, motivoDesconto,
                valorTarifa, valorPedagio, taxaEmbarque, valorTotal, formaPagamento, valorPago, nomePassageiro,
                documentoPassageiro, numeroSac, agenciaEmissora));
        }

        /// <summary>Grava o registro G2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado,
        /// quando a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê. Numa
        /// sessão com exceções, a recusa lança ErroZeltra.</summary>
        /// <param name="cnpjEstabelecimento">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário
        /// do ZEL-TRA</param>
        /// <param name="numeroFabricacao">campo 03, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 04, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 05, alfanumérico, 7 posições: Tipo do ECF</param>
        /// <param name="marcaEcf">campo 06, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 07, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroCabine">campo 08, numérico, 2 posições: Número de identificação da cabine de
        /// pedágio</param>
        /// <param name="dataMovimento">campo 09, data: DDMMAAAA</param>
        /// <param name="cooInicial">campo 10, numérico, 6 posições: Contador de Ordem de Operação do primeiro
        /// documento emitido no dia</param>
        /// <param name="cooFinal">campo 11, numérico, 6 posições: Contador de Ordem de Operação do último
        /// documento emitido no dia</param>
        /// <param name="ccfInicial">campo 12, numérico, 6 posições: Contador de Cupom Fiscal do primeiro
        /// documento emitido no dia</param>
        /// <param name="ccfFinal">campo 13, numérico, 6 posições: Contador de Cupom Fiscal do último documento
        /// emitido no dia</param>
        /// <param name="valor2EixosSimples">campo 14, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 2 eixos com rodagem simples (automóvel, caminhonete e furgão), com duas casas
        /// decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor2EixosMotocicletas">campo 15, numérico, 9 posições, 2 casas decimais: Valor total
        /// do pedágio de veículos de 2 eixos com rodagem simples (motocicletas e bicicletas a motor), com duas
        /// casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor2EixosDupla">campo 16, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 2 eixos com rodagem dupla (caminhão leve, ônibus, caminhão-trator e furgão),
        /// com duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor3EixosSimples">campo 17, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 3 eixos com rodagem simples (automóvel e caminhonete com semi-reboque), com
        /// duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor3EixosDupla">campo 18, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 3 eixos com rodagem dupla (caminhão, caminhão-trator, caminhão trator com
        /// semi-reboque e ônibus), com duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor4EixosSimples">campo 19, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 4 eixos com rodagem simples (automóvel e caminhonete com reboque), com duas
        /// casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor4EixosDupla">campo 20, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 4 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com
        /// semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor5EixosDupla">campo 21, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 5 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com
        /// semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor6EixosDupla">campo 22, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 6 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com
        /// semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valorOutrosVeiculos">campo 23, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio relativo a veículos não enquadrados nos campos 14 a 22, com duas casas decimais, registrado
        /// no ECF informado no campo 03</param>
        /// <param name="valorTotalDia">campo 24, numérico, 10 posições, 2 casas decimais: Valor total do
        /// pedágio no dia registrado no ECF informado no campo 03, com duas casas decimais</param>
        /// <param name="quantidadeIsentos">campo 25, numérico, 6 posições: Quantidade de veículos isentos de
        /// pagamento do pedágio relativo à cabine e data informadas nos campos 08 e 09.</param>
        public int RegistroG2(string cnpjEstabelecimento, string numeroFabricacao, string letraMfAdicional,
            string tipoEcf, string marcaEcf, string modeloEcf, string numeroCabine, string dataMovimento,
            string cooInicial, string cooFinal, string ccfInicial, string ccfFinal, string valor2EixosSimples,
            string valor2EixosMotocicletas, string valor2EixosDupla, string valor3EixosSimples,
            string valor3EixosDupla, string valor4EixosSimples, string valor4EixosDupla, string valor5EixosDupla,
            string valor6EixosDupla, string valorOutrosVeiculos, string valorTotalDia, string quantidadeIsentos)
        {
            return Resultado("RegistroG2", ZeltraGen.RegistroG2(cnpjEstabelecimento, numeroFabricacao,
                letraMfAdicional, tipoEcf, marcaEcf, modeloEcf, numeroCabine, dataMovimento, cooInicial, cooFinal,
                ccfInicial, ccfFinal, valor2EixosSimples, valor2EixosMotocicletas, valor2EixosDupla,
                valor3EixosSimples, valor3EixosDupla, valor4EixosSimples, valor4EixosDupla, valor5EixosDupla,
                valor6EixosDupla, valorOutrosVeiculos, valorTotalDia, quantidadeIsentos));
        }
        // END GENERATED sessao
    }

    /// <summary>Todas as funções exportadas da ZeltraGen, com os argumentos do ZeltraGen.h.</summary>
    public static class ZeltraGen
    {
        /// <summary>O nome da biblioteca nas declarações (no Linux, mapeado para libzeltragen.so).</summary>
        public const string Dll = "ZeltraGen.dll";

        /// <summary>Recebe cada aviso da biblioteca em vez de uma caixa de mensagem; veja DefineAviso_ZELTRA.
        /// Mantenha o delegado num campo estático enquanto a biblioteca puder chamá-lo; ZeltraGen.Texto(texto) lê
        /// o aviso.</summary>
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        public delegate void Aviso(IntPtr texto, IntPtr contexto);

        /// <summary>Um texto da biblioteca (Windows-1252, terminado em NUL) como string.</summary>
        public static string Texto(IntPtr texto)
        {
            if (texto == IntPtr.Zero)
                return "";
            int length = 0;
            while (Marshal.ReadByte(texto, length) != 0)
                ++length;
            byte[] bytes = new byte[length];
            Marshal.Copy(texto, bytes, 0, length);
            return TextoContado.Windows1252.GetString(bytes);
        }

        /// <summary>Por que a última chamada de registro foi recusada (UltimoRegistro_ZELTRA), como string; vazio
        /// para um registro aceito sem observações.</summary>
        public static string UltimoRegistro()
        {
            byte[] buffer = new byte[1024];
            int full;
            while ((full = UltimoRegistro_ZELTRA(buffer, buffer.Length)) >= buffer.Length)
                buffer = new byte[full + 1];
            return TextoContado.Windows1252.GetString(buffer, 0, full);
        }

        // BEGIN GENERATED exports: scripts/regenerate writes this part from ZeltraGen.h
        /// <summary>O que Versao_ZELTRA responde.</summary>
        public const string ZELTRAGEN_VERSION = "1.0.0";

        // Session and version
        /// <summary>Abre a sessão: ZELTRA.txt, erro.txt e log.txt em diretorioSaida (os da sessão anterior são
        /// apagados); diretorioEntrada é a pasta de entrada. Devolve 0 com a sessão aberta e -1 sem sessão: já
        /// havia uma aberta, ou uma pasta falta ou não serve (um aviso diz qual).</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int Inicia_ZELTRA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string diretorioSaida,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string diretorioEntrada);
        /// <summary>Fecha a sessão e grava o log.txt.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern void Finaliza_ZELTRA();
        /// <summary>Acrescenta linha, como está, ao ZELTRA.txt; uma linha com CR, LF ou NUL é recusada com um
        /// aviso.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern void Trata_ZELTRA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string linha);
        /// <summary>Responde 100 em toda versão.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int Info_Versao();
        /// <summary>Copia a versão da biblioteca para buffer (terminada em NUL, cortada em tamanho bytes) e devolve
        /// o tamanho inteiro.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int Versao_ZELTRA(
            byte[] buffer,
            int tamanho);

        // Extensions
        /// <summary>Os avisos da biblioteca vão para aviso(texto, contexto), em vez de uma caixa de mensagem
        /// (Windows) ou da saída de erros (Linux); aviso nulo volta ao padrão.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern void DefineAviso_ZELTRA(
            Aviso aviso,
            IntPtr contexto);
        /// <summary>O arquivo que um validador de tabela lê: tipo "CFOP", "NCM", "MUNICIPIO" ou "PAIS"; caminho
        /// vazio volta ao padrão. Devolve 0, ou -1 mantendo o anterior.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int DefineTabela_ZELTRA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string caminho);
        /// <summary>Copia para buffer por que a última chamada de registro foi recusada (o relato do erro.txt e os
        /// avisos dela), terminado em NUL e cortado em tamanho bytes; devolve o tamanho inteiro (0 para um registro
        /// aceito sem observações).</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int UltimoRegistro_ZELTRA(
            byte[] buffer,
            int tamanho);

        // Record writers
        /// <summary>Grava o registro A2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="dataMovimento">campo 02, data: Data do Movimento</param>
        /// <param name="meioPagamento">campo 03, alfanumérico, 25 posições: Meio de pagamento registrado nos
        /// documentos emitidos (Dinheiro, Cheque, Cartão de Crédito, Cartão de Débito, etc.)</param>
        /// <param name="codigoTipoDocumento">campo 04, alfanumérico, 1 posição: Código do tipo de documento a que
        /// se refere o pagamento conforme tabela descrita no item 6.2.1.2</param>
        /// <param name="valor">campo 05, numérico, 12 posições, 2 casas decimais: Valor total, com duas casas
        /// decimais, do dia informado no campo 02 correspondente ao meio de pagamento informado no campo 03 e ao
        /// tipo de documento informado no campo 04</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroA2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataMovimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string meioPagamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoTipoDocumento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Grava o registro D1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, numérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroD1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro D2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="numeroFabricacaoEcf">campo 03, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 04, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 05, alfanumérico, 7 posições: Tipo do ECF</param>
        /// <param name="marcaEcf">campo 06, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 07, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="cooImpressaoDav">campo 08, numérico, 6 posições: Contador de Ordem de Operação do documento
        /// onde o DAV foi impresso pelo ECF</param>
        /// <param name="numeroDav">campo 09, alfanumérico, 13 posições: Número do DAV emitido</param>
        /// <param name="dataEmissaoDav">campo 10, data: Data de emissão do DAV</param>
        /// <param name="tituloDav">campo 11, alfanumérico, 30 posições: Título atribuído ao DAV de acordo com sua
        /// função. Ex:Orçamento, Pedido, etc.</param>
        /// <param name="valorTotalDav">campo 12, numérico, 8 posições, 2 casas decimais: Valor total do DAV
        /// emitido, com duas casas decimais</param>
        /// <param name="cooDocumentoVinculado">campo 13, numérico, 6 posições: Contador de Ordem de Operação do
        /// documento fiscal vinculado</param>
        /// <param name="numeroSequencialEcf">campo 14, numérico, 3 posições: Número sequencial do ECF emissor do
        /// documento fiscal vinculado</param>
        /// <param name="nomeCliente">campo 15, alfanumérico, 40 posições: Nome do Cliente</param>
        /// <param name="cpfCnpjAdquirente">campo 16, numérico, 14 posições: CPF ou CNPJ do adquirente</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroD2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacaoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string marcaEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cooImpressaoDav,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroDav,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataEmissaoDav,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tituloDav,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotalDav,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cooDocumentoVinculado,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroSequencialEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomeCliente,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cpfCnpjAdquirente);
        /// <summary>Grava o registro D3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroDav">campo 02, numérico, 13 posições: Número do DAV onde está contido este
        /// item</param>
        /// <param name="dataInclusao">campo 03, data: Data de inclusão do item no DAV</param>
        /// <param name="numeroItem">campo 04, numérico, 3 posições: Número sequencial do item registrado no
        /// documento</param>
        /// <param name="codigoProduto">campo 05, alfanumérico, 14 posições: Código do produto ou serviço registrado
        /// no documento.</param>
        /// <param name="descricaoProduto">campo 06, alfanumérico, 100 posições: Descrição do produto ou serviço
        /// constante no Cupom Fiscal</param>
        /// <param name="quantidade">campo 07, numérico, 7 posições: Quantidade, sem a separação das casas
        /// decimais</param>
        /// <param name="unidade">campo 08, alfanumérico, 3 posições: Unidade de medida</param>
        /// <param name="valorUnitario">campo 09, numérico, 8 posições: Valor unitário do produto ou serviço, sem a
        /// separação das casas decimais.</param>
        /// <param name="valorDesconto">campo 10, numérico, 8 posições, 2 casas decimais: Valor do desconto
        /// incidente sobre o valor do item, com duas casas decimais.</param>
        /// <param name="valorAcrescimo">campo 11, numérico, 8 posições, 2 casas decimais: Valor do acréscimo
        /// incidente sobre o valor do item, com duas casas decimais.</param>
        /// <param name="valorTotalLiquido">campo 12, numérico, 14 posições, 2 casas decimais: Valor total líquido
        /// do item, com duas casas decimais.</param>
        /// <param name="codigoTotalizador">campo 13, alfanumérico, 7 posições: Código do totalizador relativo ao
        /// produto ou serviço conforme tabela abaixo.</param>
        /// <param name="indicadorCancelamento">campo 14, alfanumérico, 1 posição: Informar "S" ou "N", conforme
        /// tenha ocorrido ou não, a marcação do cancelamento do item no documento auxiliar de venda.</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroD3(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroDav,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataInclusao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroItem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoProduto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string descricaoProduto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string quantidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string unidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorUnitario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorDesconto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorAcrescimo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotalLiquido,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoTotalizador,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string indicadorCancelamento);
        /// <summary>Grava o registro D9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroD9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro E1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, numérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroE1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro E2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="codigoMercadoria">campo 03, alfanumérico, 14 posições: Código da mercadoria ou produto
        /// cadastrado na tabela a que se refere o requisito XI</param>
        /// <param name="descricaoMercadoria">campo 04, alfanumérico, 50 posições: Descrição da mercadoria ou
        /// produto cadastrada na tabela a que se refere o requisito XI</param>
        /// <param name="unidade">campo 05, alfanumérico, 6 posições: Unidade de medida cadastrada na tabela a que
        /// se refere o requisito X</param>
        /// <param name="mensuracaoEstoque">campo 06, alfanumérico, 1 posição: Informação de estoque positivo (+) ou
        /// negativo (-)</param>
        /// <param name="quantidadeEstoque">campo 07, numérico, 9 posições, 3 casas decimais: Quantidade da
        /// mercadoria ou produto constante no estoque, com três casas decimais.</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroE2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoMercadoria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string descricaoMercadoria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string unidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string mensuracaoEstoque,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string quantidadeEstoque);
        /// <summary>Grava o registro E3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacaoEcf">campo 02, alfanumérico, 20 posições: Número de fabricação do ECF
        /// responsável pela atualização do estoque</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 04, alfanumérico, 7 posições: Tipo de ECF</param>
        /// <param name="marcaEcf">campo 05, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 06, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="dataAtualizacao">campo 07, data: Data da atualização do estoque</param>
        /// <param name="horaAtualizacao">campo 08, numérico, 6 posições: Hora da atualização do estoque</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroE3(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacaoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string marcaEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataAtualizacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaAtualizacao);
        /// <summary>Grava o registro E9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroE9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro P1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, numérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroP1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro P2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="codigoMercadoria">campo 03, alfanumérico, 14 posições: Código da mercadoria ou
        /// serviço</param>
        /// <param name="descricaoMercadoria">campo 04, alfanumérico, 50 posições: Descrição da mercadoria ou
        /// serviço</param>
        /// <param name="unidade">campo 05, alfanumérico, 6 posições: Unidade de medida</param>
        /// <param name="indicadorArredondamento">campo 06, alfanumérico, 1 posição: Indicador de Arredondamento ou
        /// Truncamento, conforme item 7.2.1.3</param>
        /// <param name="indicadorProducao">campo 07, alfanumérico, 1 posição: Indicador de Produção Própria ou de
        /// Terceiro, conforme item 7.2.1.4</param>
        /// <param name="situacaoTributaria">campo 08, alfanumérico, 1 posição: Código da Situação Tributária
        /// conforme tabela constante no item 7.2.1.5</param>
        /// <param name="aliquota">campo 09, numérico, 4 posições: Alíquota, conforme item 7.2.1.6</param>
        /// <param name="valorUnitario">campo 10, numérico, 12 posições, 2 casas decimais: Valor unitário com duas
        /// casas decimais</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroP2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoMercadoria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string descricaoMercadoria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string unidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string indicadorArredondamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string indicadorProducao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string situacaoTributaria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string aliquota,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorUnitario);
        /// <summary>Grava o registro P9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroP9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro C1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroC1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro C9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroC9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro N1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroN1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro N2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroLaudo">campo 02, alfanumérico, 10 posições: Número do Laudo de Análise
        /// Funcional</param>
        /// <param name="nomeAplicativo">campo 03, alfanumérico, 50 posições: Nome do aplicativo indicado no Laudo
        /// de Análise Técnica</param>
        /// <param name="versaoAplicativo">campo 04, alfanumérico, 10 posições: Versão atual do aplicativo indicado
        /// no Laudo de Análise Técnica</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroN2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroLaudo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomeAplicativo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string versaoAplicativo);
        /// <summary>Grava o registro N3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="nomeArquivo">campo 02, alfanumérico, 50 posições: Nome do arquivo executável</param>
        /// <param name="codigoAutenticacaoMd5">campo 03, alfanumérico, 32 posições: Código de autenticação
        /// (MD-5)</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroN3(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomeArquivo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoAutenticacaoMd5);
        /// <summary>Grava o registro N9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroN9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro T1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroT1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro T9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroT9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro F1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroF1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro F9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroF9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro M1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroM1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro M9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroM9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro L1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroL1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro L9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroL9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro G1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroG1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro G9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroG9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro B1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroB1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro B9. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroB9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        /// <summary>Grava o registro U1. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpj">campo 02, alfanumérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadual">campo 03, numérico, 14 posições: Inscrição Estadual do
        /// estabelecimento</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: Inscrição Municipal do
        /// estabelecimento</param>
        /// <param name="razaoSocial">campo 05, alfanumérico, 50 posições: Razão Social do estabelecimento</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroU1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        /// <summary>Grava o registro R01. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando
        /// a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 04, alfanumérico, 7 posições: Tipo de ECF</param>
        /// <param name="marcaEcf">campo 05, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 06, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="versaoSoftwareBasico">campo 07, alfanumérico, 10 posições: Versão atual do Software Básico
        /// do ECF gravada na MF</param>
        /// <param name="dataInstalacaoSoftwareBasico">campo 08, data: Data de instalação da versão atual do
        /// Software Básico gravada na Memória Fiscal do ECF</param>
        /// <param name="horaInstalacaoSoftwareBasico">campo 09, numérico, 6 posições: Horário de instalação da
        /// versão atual do Software Básico gravada na Memória Fiscal do ECF</param>
        /// <param name="numeroOrdemEcf">campo 10, alfanumérico, 3 posições: Nº de ordem seqüencial do ECF no
        /// estabelecimento usuário</param>
        /// <param name="cnpjEstabelecimento">campo 11, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ECF</param>
        /// <param name="inscricaoEstadualEstabelecimento">campo 12, alfanumérico, 14 posições: Inscrição Estadual
        /// do estabelecimento usuário</param>
        /// <param name="cnpjDesenvolvedora">campo 13, numérico, 14 posições: CNPJ da empresa desenvolvedora do
        /// ZEL-TRA</param>
        /// <param name="inscricaoEstadualDesenvolvedora">campo 14, numérico, 14 posições: Inscrição Estadual da
        /// empresa desenvolvedora do ZEL-TRA, se houver</param>
        /// <param name="inscricaoMunicipalDesenvolvedora">campo 15, numérico, 14 posições: Inscrição Municipal da
        /// empresa desenvolvedora do ZEL-TRA, se houver</param>
        /// <param name="denominacaoDesenvolvedora">campo 16, alfanumérico, 40 posições: Denominação da empresa
        /// desenvolvedora do ZEL-TRA</param>
        /// <param name="nomeComercialAplicativo">campo 17, alfanumérico, 40 posições: Nome Comercial do
        /// ZEL-TRA</param>
        /// <param name="versaoAplicativo">campo 18, alfanumérico, 10 posições: Versão atual do ZEL-TRA</param>
        /// <param name="md5ListaArquivos">campo 19, alfanumérico, 32 posições: Código MD-5 da lista de arquivos
        /// autenticados</param>
        /// <param name="dataInicioPeriodo">campo 20, data: Data do início do período informado no arquivo</param>
        /// <param name="dataFimPeriodo">campo 21, data: Data do fim do período informado no arquivo</param>
        /// <param name="versaoEspecificacao">campo 22, alfanumérico, 4 posições: Versão da Especificação de
        /// Requisitos do ZEL-TRA</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroR01(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string marcaEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string versaoSoftwareBasico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataInstalacaoSoftwareBasico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaInstalacaoSoftwareBasico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroOrdemEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEstabelecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadualEstabelecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjDesenvolvedora,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadualDesenvolvedora,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipalDesenvolvedora,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string denominacaoDesenvolvedora,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomeComercialAplicativo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string versaoAplicativo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string md5ListaArquivos,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataInicioPeriodo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataFimPeriodo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string versaoEspecificacao);
        /// <summary>Grava o registro R02. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando
        /// a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF relativo à
        /// respectiva Redução Z</param>
        /// <param name="contadorReducaoZ">campo 06, numérico, 6 posições: Nº do Contador de Redução Z relativo à
        /// respectiva redução</param>
        /// <param name="contadorOrdemOperacao">campo 07, numérico, 6 posições: Nº do Contador de Ordem de Operação
        /// relativo à respectiva Redução Z</param>
        /// <param name="contadorReinicioOperacao">campo 08, numérico, 6 posições: Nº do Contador de Reinício de
        /// Operação relativo à respectiva Redução Z</param>
        /// <param name="dataMovimento">campo 09, data: Data das operações relativas à respectiva Redução Z</param>
        /// <param name="dataEmissao">campo 10, data: Data de emissão da Redução Z</param>
        /// <param name="horaEmissao">campo 11, numérico, 6 posições: Hora de emissão da Redução Z</param>
        /// <param name="valorAcumulado">campo 12, numérico, 14 posições, 2 casas decimais: Valor acumulado neste
        /// totalizador relativo à respectiva Redução Z, com duas casas decimais.</param>
        /// <param name="incidenciaDescontoIssqn">campo 13, alfanumérico, 1 posição: Parâmetro do ECF para
        /// incidência de desconto sobre itens sujeitos ao ISSQN conforme item 7.2.1.4</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroR02(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string contadorReducaoZ,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string contadorOrdemOperacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string contadorReinicioOperacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataMovimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorAcumulado,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string incidenciaDescontoIssqn);
        /// <summary>Grava o registro R03. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando
        /// a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF</param>
        /// <param name="contadorReducaoZ">campo 06, numérico, 6 posições: Nº do Contador de Redução Z relativo à
        /// respectiva redução</param>
        /// <param name="codigoTotalizador">campo 07, alfanumérico, 7 posições: Código do totalizador conforme
        /// tabela abaixo</param>
        /// <param name="valorAcumulado">campo 08, numérico, 13 posições, 2 casas decimais: Valor acumulado no
        /// totalizador, relativo à respectiva Redução Z, com duas casas decimais.</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroR03(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string contadorReducaoZ,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoTotalizador,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorAcumulado);
        /// <summary>Grava o registro R04. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando
        /// a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Nº de ordem do usuário do ECF</param>
        /// <param name="contadorDocumento">campo 06, numérico, 6 posições: Nº do contador do respectivo documento
        /// emitido</param>
        /// <param name="coo">campo 07, numérico, 6 posições: Nº do COO relativo ao respectivo documento</param>
        /// <param name="dataInicioEmissao">campo 08, data: Data de início da emissão do documento impressa no
        /// cabeçalho do documento</param>
        /// <param name="valorTotal">campo 09, numérico, 14 posições, 2 casas decimais: Valor total do documento,
        /// com duas casas decimais.</param>
        /// <param name="desconto">campo 10, numérico, 13 posições, 2 casas decimais: Valor do desconto ou
        /// Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais.</param>
        /// <param name="tipoDesconto">campo 11, alfanumérico, 1 posição: Informar V para valor monetário ou P para
        /// percentual</param>
        /// <param name="acrescimo">campo 12, numérico, 13 posições, 2 casas decimais: Valor do acréscimo ou
        /// Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais.</param>
        /// <param name="tipoAcrescimo">campo 13, alfanumérico, 1 posição: Informar V para valor monetário ou P para
        /// percentual</param>
        /// <param name="valorTotalLiquido">campo 14, numérico, 14 posições, 2 casas decimais: Valor total do Cupom
        /// Fiscal após desconto/acréscimo, com duas casas decimais.</param>
        /// <param name="indicadorCancelamento">campo 15, alfanumérico, 1 posição: Informar "S" ou "N", conforme
        /// tenha ocorrido ou não, o cancelamento do documento.</param>
        /// <param name="cancelamentoAcrescimo">campo 16, numérico, 13 posições: Valor do cancelamento de acréscimo
        /// no subtotal</param>
        /// <param name="ordemDescontoAcrescimo">campo 17, alfanumérico, 1 posição: Indicador de ordem de aplicação
        /// de desconto/acréscimo em Subtotal. "D" ou "A" caso tenha ocorrido primeiro desconto ou acréscimo,
        /// respectivamente</param>
        /// <param name="nomeAdquirente">campo 18, alfanumérico, 40 posições: Nome do Cliente</param>
        /// <param name="cpfCnpjAdquirente">campo 19, numérico, 14 posições: CPF ou CNPJ do adquirente</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroR04(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string contadorDocumento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string coo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataInicioEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string desconto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoDesconto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string acrescimo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoAcrescimo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotalLiquido,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string indicadorCancelamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cancelamentoAcrescimo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string ordemDescontoAcrescimo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomeAdquirente,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cpfCnpjAdquirente);
        /// <summary>Grava o registro R05. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando
        /// a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Número de ordem do usuário do ECF</param>
        /// <param name="coo">campo 06, numérico, 6 posições: Número do COO relativo ao respectivo documento</param>
        /// <param name="contadorDocumento">campo 07, numérico, 6 posições: Número do contador do respectivo
        /// documento emitido</param>
        /// <param name="numeroItem">campo 08, numérico, 3 posições: Número do item registrado no documento</param>
        /// <param name="codigoProduto">campo 09, alfanumérico, 14 posições: Código do produto ou serviço registrado
        /// no documento.</param>
        /// <param name="descricaoProduto">campo 10, alfanumérico, 100 posições: Descrição do produto ou serviço
        /// constante no Cupom Fiscal</param>
        /// <param name="quantidade">campo 11, numérico, 7 posições: Quantidade comercializada, sem a separação das
        /// casas decimais</param>
        /// <param name="unidade">campo 12, alfanumérico, 3 posições: Unidade de medida</param>
        /// <param name="valorUnitario">campo 13, numérico, 8 posições: Valor unitário do produto ou serviço, sem a
        /// separação das casas decimais.</param>
        /// <param name="descontoItem">campo 14, numérico, 8 posições, 2 casas decimais: Valor do desconto incidente
        /// sobre o valor do item, com duas casas decimais.</param>
        /// <param name="acrescimoItem">campo 15, numérico, 8 posições, 2 casas decimais: Valor do acréscimo
        /// incidente sobre o valor do item, com duas casas decimais.</param>
        /// <param name="valorTotalLiquido">campo 16, numérico, 14 posições, 2 casas decimais: Valor total líquido
        /// do item, com duas casas decimais.</param>
        /// <param name="codigoTotalizador">campo 17, alfanumérico, 7 posições: Código do totalizador relativo ao
        /// produto ou serviço conforme tabela abaixo.</param>
        /// <param name="indicadorCancelamento">campo 18, alfanumérico, 1 posição: Informar "S" ou "N", conforme
        /// tenha ocorrido ou não, o cancelamento total do item no documento. Informar "P" quando ocorrer o
        /// cancelamento parcial do item.</param>
        /// <param name="quantidadeCancelada">campo 19, numérico, 7 posições: Quantidade cancelada, no caso de
        /// cancelamento parcial de item, sem a separação das casas decimais.</param>
        /// <param name="valorCancelado">campo 20, numérico, 13 posições: Valor cancelado, no caso de cancelamento
        /// parcial de item.</param>
        /// <param name="cancelamentoAcrescimo">campo 21, numérico, 13 posições: Valor do cancelamento de acréscimo
        /// no item</param>
        /// <param name="indicadorArredondamento">campo 22, alfanumérico, 1 posição: Indicador de Arredondamento ou
        /// Truncamento relativo à regra de cálculo do valor total líquido do item, sendo T para truncamento ou A
        /// para arredondamento</param>
        /// <param name="indicadorProducao">campo 23, alfanumérico, 1 posição: Indicador de Produção Própria ou de
        /// Terceiro relativo à mercadoria, sendo P para mercadoria de produção própria ou T para mercadoria
        /// produzida por terceiros</param>
        /// <param name="casasDecimaisQuantidade">campo 24, numérico, 1 posição: Parâmetro de número de casas
        /// decimais da quantidade</param>
        /// <param name="casasDecimaisValorUnitario">campo 25, numérico, 1 posição: Parâmetro de número de casas
        /// decimais de valor unitário</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroR05(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string coo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string contadorDocumento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroItem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoProduto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string descricaoProduto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string quantidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string unidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorUnitario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string descontoItem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string acrescimoItem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotalLiquido,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoTotalizador,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string indicadorCancelamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string quantidadeCancelada,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorCancelado,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cancelamentoAcrescimo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string indicadorArredondamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string indicadorProducao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string casasDecimaisQuantidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string casasDecimaisValorUnitario);
        /// <summary>Grava o registro R06. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando
        /// a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Número de ordem do usuário do ECF</param>
        /// <param name="coo">campo 06, numérico, 6 posições: Número do COO relativo ao respectivo documento</param>
        /// <param name="gnf">campo 07, numérico, 6 posições: Número do GNF relativo ao respectivo documento, quando
        /// houver</param>
        /// <param name="grg">campo 08, numérico, 6 posições: Número do GRG relativo ao respectivo documento (vide
        /// item 7.6.1.2)</param>
        /// <param name="cdc">campo 09, numérico, 4 posições: Número do CDC relativo ao respectivo documento (vide
        /// item 7.6.1.3)</param>
        /// <param name="denominacao">campo 10, alfanumérico, 2 posições: Símbolo referente à denominação do
        /// documento fiscal, conforme tabela abaixo</param>
        /// <param name="dataFinalEmissao">campo 11, data: Data final de emissão (impressa no rodapé do
        /// documento)</param>
        /// <param name="horaFinalEmissao">campo 12, numérico, 6 posições: Hora final de emissão (impressa no rodapé
        /// do documento)</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroR06(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string coo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string gnf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string grg,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cdc,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string denominacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataFinalEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaFinalEmissao);
        /// <summary>Grava o registro R07. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando
        /// a linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Número de ordem do usuário do ECF</param>
        /// <param name="coo">campo 06, numérico, 6 posições: Número do COO relativo ao respectivo Cupom Fiscal ou
        /// Comprovante Não Fiscal</param>
        /// <param name="ccf">campo 07, numérico, 6 posições: Número do Contador de Cupom Fiscal relativo ao
        /// respectivo Cupom Fiscal emitido</param>
        /// <param name="gnf">campo 08, numérico, 6 posições: Número do Contador Geral Não Fiscal relativo ao
        /// respectivo Comprovante Não Fiscal emitido</param>
        /// <param name="meioPagamento">campo 09, alfanumérico, 15 posições: Descrição do totalizador parcial de
        /// meio de pagamento</param>
        /// <param name="valorPago">campo 10, numérico, 13 posições, 2 casas decimais: Valor do pagamento efetuado,
        /// com duas casas decimais</param>
        /// <param name="indicadorEstorno">campo 11, alfanumérico, 1 posição: Informar "S" ou "N", conforme tenha
        /// ocorrido ou não, o estorno do pagamento, ou P para estorno parcial do pagamento</param>
        /// <param name="valorEstornado">campo 12, numérico, 13 posições, 2 casas decimais: Valor do estorno
        /// efetuado, com duas casas decimais</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroR07(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string coo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string ccf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string gnf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string meioPagamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorPago,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string indicadorEstorno,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorEstornado);
        /// <summary>Grava o registro C2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpjEstabelecimento">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="identificadorAbastecimento">campo 03, alfanumérico, 15 posições: Identificador do
        /// abastecimento (chave)</param>
        /// <param name="numeroTanque">campo 04, alfanumérico, 3 posições: Nº do Tanque onde estava armazenado o
        /// combustível abastecido</param>
        /// <param name="numeroBomba">campo 05, alfanumérico, 3 posições: Nº da Bomba abastecida pelo Tanque
        /// informado no campo 03</param>
        /// <param name="numeroBico">campo 06, alfanumérico, 3 posições: Nº do Bico de Abastecimento da Bomba
        /// informada no campo 04</param>
        /// <param name="tipoCombustivel">campo 07, alfanumérico, 20 posições: Tipo do Combustível abastecido pela
        /// Bomba/Bico informados nos campos 04 e 05</param>
        /// <param name="dataAbastecimento">campo 08, data: Data em que foi concluído ou capturado o abastecimento,
        /// obtida do equipamento concentrador, se possível, ou do relógio do PC, no formato aaaammdd</param>
        /// <param name="horaAbastecimento">campo 09, numérico, 6 posições: Hora em que foi concluído ou capturado o
        /// abastecimento, obtida do equipamento concentrador, se possível, ou do relógio do PC, no formato
        /// hhmms</param>
        /// <param name="encerranteInicial">campo 10, numérico, 15 posições: Valor do Encerrante capturado da
        /// bomba/bico informados nos campos 04 e 05, ao iniciar o abastecimento.</param>
        /// <param name="encerranteFinal">campo 11, numérico, 15 posições: Valor do Encerrante capturado da
        /// bomba/bico informados nos campos 04 e 05, ao finalizar o abastecimento.</param>
        /// <param name="statusAbastecimento">campo 12, alfanumérico, 10 posições: Status atribuído ao registro do
        /// abastecimento capturado da bomba conforme descrito na alínea "a" do item 1 do Requisito XXXV</param>
        /// <param name="numeroFabricacaoEcf">campo 13, alfanumérico, 20 posições: Número de fabricação do ECF que
        /// emitiu o Cupom Fiscal relativo ao respectivo abastecimento</param>
        /// <param name="dataCupom">campo 14, data: Data do movimento impressa no cabeçalho do Cupom Fiscal relativo
        /// ao respectivo abastecimento, no formato aaaammdd</param>
        /// <param name="horaCupom">campo 15, numérico, 6 posições: Hora do movimento impressa no cabeçalho do Cupom
        /// Fiscal relativo ao respectivo abastecimento, no formato hhmmss</param>
        /// <param name="cooCupom">campo 16, numérico, 6 posições: COO (Contador de Ordem de Operação) do Cupom
        /// Fiscal relativo ao respectivo abastecimento</param>
        /// <param name="numeroNotaFiscal">campo 17, numérico, 6 posições: Número da Nota Fiscal emitida manualmente
        /// ou por PED no caso previsto nas alíneas "b" e "c" do item 1 do Requisito XVII, relativa ao respectivo
        /// abastecimento</param>
        /// <param name="volume">campo 18, numérico, 6 posições, 3 casas decimais: Volume de combustível registrado
        /// no Cupom Fiscal ou Nota Fiscal relativos ao respectivo abastecimento, armazenado em Banco de Dados
        /// conforme descrito no item 2 doRequisito XXXII. (valor com 3 casas decimais sem separação das casas
        /// decimais)</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroC2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEstabelecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string identificadorAbastecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroTanque,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroBomba,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroBico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoCombustivel,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataAbastecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaAbastecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string encerranteInicial,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string encerranteFinal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string statusAbastecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacaoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataCupom,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaCupom,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cooCupom,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroNotaFiscal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string volume);
        /// <summary>Grava o registro B2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpjEstabelecimento">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="numeroBomba">campo 03, alfanumérico, 3 posições: Número da bomba que sofreu a substituição
        /// da placa</param>
        /// <param name="numeroBico">campo 04, alfanumérico, 3 posições: Número da bico da bomba que sofreu a
        /// substituição da placa</param>
        /// <param name="dataSubstituicao">campo 05, data: Data de realização da substituição da placa, no formato
        /// aaaammdd</param>
        /// <param name="horaSubstituicao">campo 06, numérico, 6 posições: Horário de realização da substituição da
        /// placa, no formato hhmmss</param>
        /// <param name="motivo">campo 07, alfanumérico, 50 posições: Motivo da substituição da placa</param>
        /// <param name="cnpjEmpresaSubstituicao">campo 08, numérico, 14 posições: CNPJ da empresa que realizou a
        /// substituição da placa</param>
        /// <param name="cpfTecnico">campo 09, numérico, 11 posições: CPF do técnico que realizou a substituição da
        /// placa</param>
        /// <param name="lacresRemovidos">campo 10, alfanumérico, 15 posições: Número do (s) lacre (s) removido (s)
        /// da bomba para a realização da substituição da placa</param>
        /// <param name="lacresAplicados">campo 11, alfanumérico, 15 posições: Número do (s) lacre (s) aplicado (s)
        /// na bomba após a realização da substituição da placa</param>
        /// <param name="encerranteAntes">campo 12, numérico, 15 posições: Valor do encerrante imediatamente antes
        /// da substituição da placa</param>
        /// <param name="encerranteDepois">campo 13, numérico, 15 posições: Valor do encerrante imediatamente após a
        /// substituição da placa</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroB2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEstabelecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroBomba,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroBico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataSubstituicao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaSubstituicao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string motivo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEmpresaSubstituicao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cpfTecnico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string lacresRemovidos,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string lacresAplicados,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string encerranteAntes,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string encerranteDepois);
        /// <summary>Grava o registro T2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpjEstabelecimento">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="dataMovimento">campo 03, data: Data a que se refere o movimento informado</param>
        /// <param name="tipoDocumento">campo 04, alfanumérico, 10 posições: Tipo do documento a que se refere o
        /// movimento informado, conforme item 7.2.1.3</param>
        /// <param name="serie">campo 05, alfanumérico, 2 posições: Série do bilhete de passagem, no caso deste tipo
        /// de documento</param>
        /// <param name="primeiroBilhete">campo 06, numérico, 6 posições: Nº do primeiro bilhete de passagem emitido
        /// no dia informado no campo 03, no caso deste tipo de documento</param>
        /// <param name="ultimoBilhete">campo 07, numérico, 6 posições: Nº do último bilhete de passagem emitido no
        /// dia informado no campo 03, no caso deste tipo de documento</param>
        /// <param name="numeroFabricacaoEcf">campo 08, alfanumérico, 20 posições: Número de fabricação do ECF, no
        /// caso de documento emitido por este equipamento</param>
        /// <param name="contadorReducaoZ">campo 09, numérico, 6 posições: Nº do Contador de Redução Z relativo ao
        /// documento Redução Z emitido pelo ECF informado no campo 08 no dia informado no campo 03</param>
        /// <param name="cfop">campo 10, alfanumérico, 4 posições: CFOP relativo ao movimento informado</param>
        /// <param name="valorContabil">campo 11, numérico, 13 posições, 2 casas decimais: Valor contábil do
        /// movimento informado, com duas casas decimais</param>
        /// <param name="baseCalculo">campo 12, numérico, 13 posições, 2 casas decimais: Base de Cálculo relativa ao
        /// movimento informado, com duas casas decimais</param>
        /// <param name="aliquotaIcms">campo 13, numérico, 4 posições: Alíquota do ICMS incidente sobre o movimento
        /// informado</param>
        /// <param name="valorIcms">campo 14, numérico, 13 posições, 2 casas decimais: Valor do ICMS incidente sobre
        /// o movimento informado, com duas casas decimais</param>
        /// <param name="valorIsentas">campo 15, numérico, 13 posições, 2 casas decimais: Valor das prestações
        /// isentas do ICMS relativas ao movimento informado, com duas casas decimais</param>
        /// <param name="valorOutras">campo 16, numérico, 13 posições, 2 casas decimais: Valor de outras situações
        /// tributárias relativas ao movimento informado, com duas casas decimais</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroT2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEstabelecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataMovimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoDocumento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string serie,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string primeiroBilhete,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string ultimoBilhete,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacaoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string contadorReducaoZ,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cfop,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorContabil,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string baseCalculo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string aliquotaIcms,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorIcms,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorIsentas,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorOutras);
        /// <summary>Grava o registro F2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpjOrgaoDelegacao">campo 02, numérico, 14 posições: Número do CNPJ do órgão de delegação
        /// do transporte</param>
        /// <param name="cnpjEmpresaTransporte">campo 03, numérico, 14 posições: Número do CNPJ da empresa do
        /// serviço de transporte</param>
        /// <param name="localEmissao">campo 04, numérico, 20 posições: Código do local de emissão do manifesto
        /// fiscal de viagem, conforme item 7.2.1.3</param>
        /// <param name="numeroLinha">campo 05, numérico, 8 posições: Número de identificação do registro da
        /// linha</param>
        /// <param name="descricaoLinha">campo 06, alfanumérico, 80 posições: Descrição da linha, identificando o
        /// itinerário</param>
        /// <param name="dataPartida">campo 07, data: Data previsto de partida da viagem previsto na venda.</param>
        /// <param name="horaPartida">campo 08, numérico, 6 posições: Horário previsto de partida da viagem previsto
        /// na venda.</param>
        /// <param name="tipoViagem">campo 09, numérico, 2 posições: Código do tipo de viagem, conforme item
        /// 7.2.1.5.</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroF2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjOrgaoDelegacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEmpresaTransporte,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string localEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroLinha,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string descricaoLinha,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataPartida,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaPartida,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoViagem);
        /// <summary>Grava o registro F3. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="numeroFabricacao">campo 02, alfanumérico, 20 posições: Número de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 03, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="modeloEcf">campo 04, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 05, numérico, 2 posições: Número de ordem do usuário do ECF</param>
        /// <param name="ccf">campo 06, numérico, 6 posições: Número do contador Contador de Cupom Fiscal</param>
        /// <param name="coo">campo 07, numérico, 6 posições: Contador de Ordem de Operação do documento onde o DAV
        /// foi impresso pelo ECF</param>
        /// <param name="pontoOrigem">campo 08, numérico, 20 posições: Código do ponto de origem da prestação do
        /// serviço, conforme item 7.2.1.3</param>
        /// <param name="pontoDestino">campo 09, numérico, 20 posições: Código do ponto de destino da prestação do
        /// serviço, conforme item 7.2.1.3</param>
        /// <param name="valorTotal">campo 10, numérico, 14 posições, 2 casas decimais: Valor total do documento,
        /// com duas casas decimais.</param>
        /// <param name="situacaoTributaria">campo 11, alfanumérico, 1 posição: Código da situação tributária,
        /// conforme item 7.3.1.3</param>
        /// <param name="tipoServico">campo 12, numérico, 2 posições: Código do tipo de serviço vendido, conforme
        /// item 7.3.1.4</param>
        /// <param name="poltrona">campo 13, numérico, 2 posições: Número da poltrona vendida.</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroF3(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string ccf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string coo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string pontoOrigem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string pontoDestino,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string situacaoTributaria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoServico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string poltrona);
        /// <summary>Grava o registro M2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpjEmpresaTransporte">campo 02, numérico, 14 posições: Nº do CNPJ da matriz da empresa do
        /// serviço de transporte</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: IE da empresa do serviço de
        /// transporte</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: IM da empresa do serviço de
        /// transporte</param>
        /// <param name="numeroFabricacao">campo 05, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 06, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 07, alfanumérico, 7 posições: Tipo do ECF</param>
        /// <param name="marcaEcf">campo 08, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 09, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 10, numérico, 2 posições: Nº de ordem do usuário do ECF</param>
        /// <param name="ccf">campo 11, numérico, 6 posições: Nº do Contador de Cupom Fiscal</param>
        /// <param name="coo">campo 12, numérico, 6 posições: Contador de Ordem de Operação do documento onde o DAV
        /// foi impresso pelo ECF</param>
        /// <param name="dataEmissao">campo 13, data: Data de emissão do bilhete de passagem</param>
        /// <param name="horaEmissao">campo 14, numérico, 6 posições: Hora de emissão do bilhete de passagem</param>
        /// <param name="modalidade">campo 15, numérico, 2 posições: Código da modalidade do transporte</param>
        /// <param name="categoria">campo 16, numérico, 2 posições: Código da categoria do transporte</param>
        /// <param name="numeroLinha">campo 17, alfanumérico, 8 posições: Número de identificação do registro da
        /// linha</param>
        /// <param name="pontoOrigem">campo 18, alfanumérico, 20 posições: Código do ponto de origem da prestação do
        /// serviço, conforme item 7.2.1.6</param>
        /// <param name="pontoDestino">campo 19, alfanumérico, 20 posições: Código do ponto de destino da prestação
        /// do serviço, conforme item 7.2.1.6</param>
        /// <param name="tipoServico">campo 20, numérico, 2 posições: Tipo do serviço vendido, conforme item
        /// 7.2.1.7</param>
        /// <param name="dataViagem">campo 21, data: Data prevista da viagem</param>
        /// <param name="horaViagem">campo 22, numérico, 6 posições: Hora prevista da viagem</param>
        /// <param name="tipoViagem">campo 23, numérico, 2 posições: Tipo de viagem</param>
        /// <param name="poltrona">campo 24, numérico, 7 posições: Número da poltrona</param>
        /// <param name="plataforma">campo 25, alfanumérico, 15 posições: Plataforma de Embarque</param>
        /// <param name="motivoDesconto">campo 26, numérico, 2 posições: Código do motivo do desconto na tarifa,
        /// conforme item 7.2.1.8</param>
        /// <param name="valorTarifa">campo 27, numérico, 8 posições: Valor da tarifa</param>
        /// <param name="aliquotaIcms">campo 28, numérico, 4 posições: Alíquota do ICMS</param>
        /// <param name="valorPedagio">campo 29, numérico, 8 posições, 2 casas decimais: Valor do pedágio, com duas
        /// casas decimais.</param>
        /// <param name="taxaEmbarque">campo 30, numérico, 8 posições, 2 casas decimais: Valor da taxa de embarque,
        /// com duas casas decimais.</param>
        /// <param name="valorTotal">campo 31, numérico, 8 posições, 2 casas decimais: Valor total, com duas casas
        /// decimais.</param>
        /// <param name="formaPagamento">campo 32, numérico, 2 posições: Forma de pagamento, conforme item
        /// 7.2.1.9</param>
        /// <param name="valorPago">campo 33, numérico, 8 posições, 2 casas decimais: Valor pago, com duas casas
        /// decimais.</param>
        /// <param name="nomePassageiro">campo 34, alfanumérico, 50 posições: Nome do Passageiro</param>
        /// <param name="documentoPassageiro">campo 35, alfanumérico, 20 posições: Número de documento de
        /// identificação de fé pública com foto do passageiro</param>
        /// <param name="numeroSac">campo 36, alfanumérico, 10 posições: Número do Serviço de Atendimento ao Cliente
        /// (SAC) da empresa do serviço de transporte</param>
        /// <param name="agenciaEmissora">campo 37, numérico, 30 posições: Razão social da agência emissora do
        /// bilhete de passagem</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroM2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEmpresaTransporte,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string marcaEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string ccf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string coo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modalidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string categoria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroLinha,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string pontoOrigem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string pontoDestino,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoServico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataViagem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaViagem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoViagem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string poltrona,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string plataforma,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string motivoDesconto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTarifa,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string aliquotaIcms,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorPedagio,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string taxaEmbarque,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string formaPagamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorPago,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomePassageiro,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string documentoPassageiro,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroSac,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string agenciaEmissora);
        /// <summary>Grava o registro L2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpjEmpresaTransporte">campo 02, numérico, 14 posições: Nº do CNPJ da matriz da empresa do
        /// serviço de transporte</param>
        /// <param name="inscricaoEstadual">campo 03, alfanumérico, 14 posições: IE da empresa do serviço de
        /// transporte</param>
        /// <param name="inscricaoMunicipal">campo 04, alfanumérico, 14 posições: IM da empresa do serviço de
        /// transporte</param>
        /// <param name="numeroFabricacao">campo 05, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 06, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 07, alfanumérico, 7 posições: Tipo do ECF</param>
        /// <param name="marcaEcf">campo 08, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 09, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroUsuario">campo 10, numérico, 2 posições: Nº de ordem do usuário do ECF</param>
        /// <param name="coo">campo 11, numérico, 6 posições: Contador de Ordem de Operação do documento onde o DAV
        /// foi impresso pelo ECF</param>
        /// <param name="gnf">campo 12, numérico, 6 posições: Número do Contador Geral de Operação Não Fiscal
        /// relativo ao respectivo documento</param>
        /// <param name="grg">campo 13, numérico, 6 posições: Número do Contador Geral de Relatório Gerencial
        /// relativo ao respectivo documento (vide item 7.6.1.2)</param>
        /// <param name="dataEmissao">campo 14, data: Data de emissão do bilhete de passagem</param>
        /// <param name="horaEmissao">campo 15, numérico, 6 posições: Hora de emissão do bilhete de passagem</param>
        /// <param name="modalidade">campo 16, numérico, 2 posições: Código da modalidade do transporte</param>
        /// <param name="categoria">campo 17, numérico, 2 posições: Código da categoria do transporte</param>
        /// <param name="numeroLinha">campo 18, alfanumérico, 8 posições: Número de identificação do registro da
        /// linha</param>
        /// <param name="pontoOrigem">campo 19, alfanumérico, 20 posições: Código do ponto de origem da prestação do
        /// serviço, conforme item 7.2.1.6</param>
        /// <param name="pontoDestino">campo 20, alfanumérico, 20 posições: Código do ponto de destino da prestação
        /// do serviço, conforme item 7.2.1.6</param>
        /// <param name="tipoServico">campo 21, numérico, 2 posições: Tipo do serviço vendido, conforme item
        /// 7.2.1.7</param>
        /// <param name="dataViagem">campo 22, data: Data prevista da viagem</param>
        /// <param name="horaViagem">campo 23, numérico, 6 posições: Hora prevista da viagem</param>
        /// <param name="tipoViagem">campo 24, numérico, 2 posições: Tipo de viagem</param>
        /// <param name="poltrona">campo 25, numérico, 7 posições: Número da poltrona</param>
        /// <param name="plataforma">campo 26, alfanumérico, 15 posições: Plataforma de Embarque</param>
        /// <param name="motivoDesconto">campo 27, numérico, 2 posições: Código do motivo do desconto na tarifa,
        /// conforme item 7.2.1.8</param>
        /// <param name="valorTarifa">campo 28, numérico, 8 posições: Valor da tarifa</param>
        /// <param name="valorPedagio">campo 29, numérico, 8 posições, 2 casas decimais: Valor do pedágio, com duas
        /// casas decimais.</param>
        /// <param name="taxaEmbarque">campo 30, numérico, 8 posições, 2 casas decimais: Valor da taxa de embarque,
        /// com duas casas decimais.</param>
        /// <param name="valorTotal">campo 31, numérico, 8 posições, 2 casas decimais: Valor total, com duas casas
        /// decimais.</param>
        /// <param name="formaPagamento">campo 32, numérico, 2 posições: Forma de pagamento, conforme item
        /// 7.2.1.9</param>
        /// <param name="valorPago">campo 33, numérico, 8 posições, 2 casas decimais: Valor pago, com duas casas
        /// decimais.</param>
        /// <param name="nomePassageiro">campo 34, alfanumérico, 50 posições: Nome do Passageiro</param>
        /// <param name="documentoPassageiro">campo 35, alfanumérico, 20 posições: Número de documento de
        /// identificação de fé pública com foto do passageiro</param>
        /// <param name="numeroSac">campo 36, alfanumérico, 10 posições: Número do Serviço de Atendimento ao Cliente
        /// (SAC) da empresa do serviço de transporte</param>
        /// <param name="agenciaEmissora">campo 37, numérico, 30 posições: Razão social da agência emissora do
        /// bilhete de passagem</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroL2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEmpresaTransporte,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string marcaEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string coo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string gnf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string grg,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaEmissao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modalidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string categoria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroLinha,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string pontoOrigem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string pontoDestino,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoServico,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataViagem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaViagem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoViagem,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string poltrona,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string plataforma,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string motivoDesconto,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTarifa,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorPedagio,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string taxaEmbarque,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string formaPagamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorPago,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomePassageiro,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string documentoPassageiro,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroSac,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string agenciaEmissora);
        /// <summary>Grava o registro G2. Devolve 0 quando o registro foi gravado e -1 quando foi recusado, quando a
        /// linha não pôde ser gravada ou sem sessão aberta; UltimoRegistro_ZELTRA diz por quê.</summary>
        /// <param name="cnpjEstabelecimento">campo 02, numérico, 14 posições: CNPJ do estabelecimento usuário do
        /// ZEL-TRA</param>
        /// <param name="numeroFabricacao">campo 03, alfanumérico, 20 posições: Nº de fabricação do ECF</param>
        /// <param name="letraMfAdicional">campo 04, alfanumérico, 1 posição: Letra indicativa de MF
        /// adicional</param>
        /// <param name="tipoEcf">campo 05, alfanumérico, 7 posições: Tipo do ECF</param>
        /// <param name="marcaEcf">campo 06, alfanumérico, 20 posições: Marca do ECF</param>
        /// <param name="modeloEcf">campo 07, alfanumérico, 20 posições: Modelo do ECF</param>
        /// <param name="numeroCabine">campo 08, numérico, 2 posições: Número de identificação da cabine de
        /// pedágio</param>
        /// <param name="dataMovimento">campo 09, data: DDMMAAAA</param>
        /// <param name="cooInicial">campo 10, numérico, 6 posições: Contador de Ordem de Operação do primeiro
        /// documento emitido no dia</param>
        /// <param name="cooFinal">campo 11, numérico, 6 posições: Contador de Ordem de Operação do último documento
        /// emitido no dia</param>
        /// <param name="ccfInicial">campo 12, numérico, 6 posições: Contador de Cupom Fiscal do primeiro documento
        /// emitido no dia</param>
        /// <param name="ccfFinal">campo 13, numérico, 6 posições: Contador de Cupom Fiscal do último documento
        /// emitido no dia</param>
        /// <param name="valor2EixosSimples">campo 14, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 2 eixos com rodagem simples (automóvel, caminhonete e furgão), com duas casas
        /// decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor2EixosMotocicletas">campo 15, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 2 eixos com rodagem simples (motocicletas e bicicletas a motor), com duas casas
        /// decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor2EixosDupla">campo 16, numérico, 9 posições, 2 casas decimais: Valor total do pedágio
        /// de veículos de 2 eixos com rodagem dupla (caminhão leve, ônibus, caminhão-trator e furgão), com duas
        /// casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor3EixosSimples">campo 17, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 3 eixos com rodagem simples (automóvel e caminhonete com semi-reboque), com duas
        /// casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor3EixosDupla">campo 18, numérico, 9 posições, 2 casas decimais: Valor total do pedágio
        /// de veículos de 3 eixos com rodagem dupla (caminhão, caminhão-trator, caminhão trator com semi-reboque e
        /// ônibus), com duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor4EixosSimples">campo 19, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio de veículos de 4 eixos com rodagem simples (automóvel e caminhonete com reboque), com duas casas
        /// decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor4EixosDupla">campo 20, numérico, 9 posições, 2 casas decimais: Valor total do pedágio
        /// de veículos de 4 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com
        /// duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor5EixosDupla">campo 21, numérico, 9 posições, 2 casas decimais: Valor total do pedágio
        /// de veículos de 5 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com
        /// duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valor6EixosDupla">campo 22, numérico, 9 posições, 2 casas decimais: Valor total do pedágio
        /// de veículos de 6 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com
        /// duas casas decimais, registrado no ECF informado no campo 03</param>
        /// <param name="valorOutrosVeiculos">campo 23, numérico, 9 posições, 2 casas decimais: Valor total do
        /// pedágio relativo a veículos não enquadrados nos campos 14 a 22, com duas casas decimais, registrado no
        /// ECF informado no campo 03</param>
        /// <param name="valorTotalDia">campo 24, numérico, 10 posições, 2 casas decimais: Valor total do pedágio no
        /// dia registrado no ECF informado no campo 03, com duas casas decimais</param>
        /// <param name="quantidadeIsentos">campo 25, numérico, 6 posições: Quantidade de veículos isentos de
        /// pagamento do pedágio relativo à cabine e data informadas nos campos 08 e 09.</param>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroG2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpjEstabelecimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string marcaEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroCabine,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataMovimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cooInicial,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cooFinal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string ccfInicial,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string ccfFinal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor2EixosSimples,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor2EixosMotocicletas,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor2EixosDupla,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor3EixosSimples,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor3EixosDupla,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor4EixosSimples,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor4EixosDupla,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor5EixosDupla,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor6EixosDupla,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorOutrosVeiculos,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorTotalDia,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string quantidadeIsentos);

        // Validators
        /// <summary>Devolve verdadeiro quando o valor é válido: CNPJ com os dois dígitos verificadores certos
        /// (contam só os dígitos do valor); vazio ou sem dígitos é aceito.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCNPJ(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: CPF com os dois dígitos verificadores certos
        /// (contam só os dígitos do valor); vazio ou sem dígitos é recusado.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCPF(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: inscrição estadual válida para a UF `uf` (uma das
        /// 27; "EX" não tem): o número de dígitos, o prefixo e os dígitos verificadores da UF, com ou sem a
        /// máscara; vazio, ou "ISENTO", é aceito.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInscEst(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string uf);
        /// <summary>Devolve verdadeiro quando o valor é válido: sigla de uma das 27 UFs, ou EX (exterior), em
        /// maiúsculas ou minúsculas.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vUF(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: CEP de 8 dígitos sem separador, de 01000001 em
        /// diante.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCEP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: um código da tabela MUNICIPIO, exatamente, ou com
        /// um caractere a mais no fim (que a biblioteca tira antes de procurar); pede sessão aberta.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_Municipio(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: um código da tabela CFOP, exatamente, ou com um
        /// caractere a mais no fim (que a biblioteca tira antes de procurar); pede sessão aberta.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_CFOP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: um código da tabela NCM, exatamente, ou com um
        /// caractere a mais no fim (que a biblioteca tira antes de procurar); pede sessão aberta.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_NCM(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: um código da tabela PAIS, exatamente, ou com um
        /// caractere a mais no fim (que a biblioteca tira antes de procurar); pede sessão aberta.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_PAIS(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: a origem, de 0 a 2, seguida de 00, 10, 20, 30, 40,
        /// 41, 50, 51, 60, 70 ou 90; ou o valor inteiro 101, 102, 103, 201, 202, 203, 300, 400, 500 ou
        /// 900.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCST_ICMS(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): S, N,
        /// P.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_CANCEL(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): +,
        /// -.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vMENS_ESTOQUE(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): V,
        /// P.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIPO_DESC_SUBT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): V,
        /// P.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIPO_ACRESC_SUBT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): D,
        /// A.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_ordem_aplicacao(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): T,
        /// A.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIndicador_IAT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): P,
        /// T.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIndicador_IPPT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): S, N,
        /// P.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIndicador_Estorno(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): 00, 01,
        /// 02, 03, 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_titulo_credito(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): 00, 01,
        /// 02, 03, 04, 18, 19, 20, 21, 22, 23, 24, 25, 39, 40, 41, 59.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_classific_item_4_4_2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 1B, 02, 2D, 2E, 04,
        /// 06, 07, 08, 8B, 09, 10, 11, 13, 14, 15, 17, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 55,
        /// 57 (letras maiúsculas ou minúsculas).</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_modelo_documento_fiscal_4_1_1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: SI, IM, IA, CI, MC, BA,
        /// AT, PE, OT.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTIPO_MOV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 00, 01, 02, 03, 04,
        /// 05.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_DISP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTP_LIGACAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 6 primeiros caracteres: 01 a 14.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_GRUPO_TENSAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3, 4, 5, 6.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTP_ASSINANTE(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 00, 01.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_PJ(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_INC_TRIB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3, 4.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_TIPO_CONT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_APRO_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 3, 4, 5, 6.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ST(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 6 primeiros caracteres: 01 a 12.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_TAB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 0, 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vLOC_EXE_SERV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 6 primeiros caracteres: 01 a 18.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vNAT_BC_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 0, 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ORIG_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06,
        /// 07, 08, 09, 49, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72, 73, 74, 75, 98,
        /// 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCST_PIS(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06,
        /// 07, 08, 09, 49, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72, 73, 74, 75, 98,
        /// 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCST_COFINS(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 00, 01, 02, 03, 04, 05,
        /// 49, 50, 51, 52, 53, 54, 55, 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCST_IPI(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 3, 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_PROC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06,
        /// 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIDENT_BEM_IMOB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3, 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_UTIL_BEM_IMOB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2, 3, 4, 5.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NR_PARC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04,
        /// 05.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIP_OPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05,
        /// 06.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vUNID_IMOB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_CUS_INC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: 1, 2.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_PROC_CO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05,
        /// 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_RET(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 3 primeiros caracteres: 101, 102, 103, 104, 105,
        /// 106, 108, 109, 199, 201, 202, 203, 204, 205, 206, 208, 299, 301, 302, 303, 304, 305, 306, 307, 308,
        /// 399.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05,
        /// 06.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_AJ(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 31, 32,
        /// 51, 52, 53, 54, 71, 72, 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_CONT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06,
        /// 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIP_COOP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03,
        /// 04.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vNAT_CRED_DESC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06,
        /// 07, 08, 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_ACAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02, 03, 04, 05, 06,
        /// 07, 08, 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NATUREZA_ACAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 2 primeiros caracteres: 01, 02.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vORIG_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os 10 primeiros caracteres: 0101 a 0105, 0199, 0201
        /// a 0205, 0299, 0301 a 0315, 0399, 0401 a 0407, 0499, 0501 a 0502, 0599, 0601 a 0610, 0699, 0701 a 0709,
        /// 0799, 0801 a 0808, 0899, 0901 a 0906, 0999, 1001 a 1005, 1099, 1101 a 1104, 1199.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_classific_item_4_4_1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os dois primeiros dígitos: 00, 01, 02, 03, 04, 05,
        /// 06, 07, 08, 09, 10, 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTIPO_ITEM(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os dois primeiros dígitos: 01, 02, 03, 04, 05,
        /// 09.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_NAT_CC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os dígitos do valor: 01, 02, 03, 04, 06, 07, 08,
        /// 09, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 91, 92, 93, 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTP_CHC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor exatamente como passado: I, N, F, T,
        /// S.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vSituacao_Tributaria(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_emitente_titulo(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_operacao(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 3.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_referencia_base(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_veiculo_transportador(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 5, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_transporte_carga_coletada(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 4, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_servico_prestado(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vMovimento(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTIPO_ESCRIT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 4, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ATIV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_FIN(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_PGTO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_DOC_IMP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 2.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTP_PROD(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ARM(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 3, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_VEIC_OPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 2, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_FRT_RED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 2.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_PROP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_DOC_Informe_tipo_documento(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro caractere: A, S.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_CTA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a
        /// 8.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_situacao_documento_fiscal(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a
        /// 5, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_transporte(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a
        /// 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_receita(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a
        /// 3.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_origem(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o valor inteiro (sem uma barra "|" final): de 0 a
        /// 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_REC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_emitente_documento_fiscal(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_OPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTIPO_MEDICAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vOPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: os dígitos do valor: de 0 a 2.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIPO_OPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_origem_processo(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 5, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_natureza_frete(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_frete(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_MOV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 1 a 2.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIDENT_MERC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_APUR(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TFA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_MOV_ST(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_AJ(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2, ou 9.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_DOC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_REC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_DED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_CRED_ORI(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 1.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_DESC_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 0 a 2.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_VINC_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 1 a 4.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_EMP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o primeiro dígito: de 1 a 3.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_TIPO_DOC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o segundo dígito: de 1 a 4; ou os dois primeiros
        /// dígitos: 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ORI_DED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        /// <summary>Devolve verdadeiro quando o valor é válido: o segundo dígito: de 1 a 4; ou os dois primeiros
        /// dígitos: 99.</summary>
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_EVEN(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        // END GENERATED exports
    }
}
