// ZeltraGen for C#: every export of ZeltraGen.dll as a DllImport declaration.
//
// Add this file to the project and put ZeltraGen.dll beside the program: the
// 32-bit DLL for an x86 program, the 64-bit one for x64 (set the project's
// platform target; "Any CPU" runs as x64 on a 64-bit Windows). With Mono on
// Linux, map the name to libzeltragen.so in the program's .config file:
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
// Validators return true or false.
using System;
using System.Runtime.InteropServices;
using System.Text;

namespace Zeltra
{
    // Builds the counted Windows-1252 text of a string argument: 4 + n + 1
    // bytes (the length, the bytes, a NUL), passed by the address after the
    // length and freed after the call. A null string passes a null pointer,
    // which the library reads as the empty text.
    public sealed class TextoContado : ICustomMarshaler
    {
        internal static readonly Encoding Windows1252 =
            Encoding.GetEncoding(1252, EncoderFallback.ExceptionFallback, DecoderFallback.ReplacementFallback);
        private static readonly TextoContado Instance = new TextoContado();

        public static ICustomMarshaler GetInstance(string cookie)
        {
            return Instance;
        }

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

        public void CleanUpNativeData(IntPtr native)
        {
            if (native != IntPtr.Zero)
                Marshal.FreeHGlobal(native - 4);
        }

        public object MarshalNativeToManaged(IntPtr native)
        {
            throw new NotSupportedException("The library returns no texts.");
        }

        public void CleanUpManagedData(object managed)
        {
        }

        public int GetNativeDataSize()
        {
            return -1;
        }
    }

    public static class ZeltraGen
    {
        public const string Dll = "ZeltraGen.dll";

        // Receives each notice of the library instead of a message box; see
        // DefineAviso_ZELTRA. Keep the delegate referenced (in a static field)
        // for as long as the library may call it. ZeltraGen.Texto(texto)
        // reads the notice.
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        public delegate void Aviso(IntPtr texto, IntPtr contexto);

        // A NUL-terminated Windows-1252 text of the library, as a string.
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

        // Why the last record call was rejected: UltimoRegistro_ZELTRA into a
        // buffer of the right size. Empty for a record accepted without
        // observations.
        public static string UltimoRegistro()
        {
            byte[] buffer = new byte[1024];
            int full;
            while ((full = UltimoRegistro_ZELTRA(buffer, buffer.Length)) >= buffer.Length)
                buffer = new byte[full + 1];
            return TextoContado.Windows1252.GetString(buffer, 0, full);
        }

        // BEGIN GENERATED exports: scripts/regenerate writes this part from ZeltraGen.h
        // What Versao_ZELTRA answers.
        public const string ZELTRAGEN_VERSION = "1.0.0";

        // Session and version
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int Inicia_ZELTRA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string diretorioSaida,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string diretorioEntrada);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern void Finaliza_ZELTRA();
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern void Trata_ZELTRA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string linha);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int Info_Versao();
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int Versao_ZELTRA(
            byte[] buffer,
            int tamanho);

        // Extensions
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern void DefineAviso_ZELTRA(
            Aviso aviso,
            IntPtr contexto);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int DefineTabela_ZELTRA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string caminho);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int UltimoRegistro_ZELTRA(
            byte[] buffer,
            int tamanho);

        // Record writers
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroA2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataMovimento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string meioPagamento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoTipoDocumento,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroD1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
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
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroD9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroE1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroE2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoMercadoria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string descricaoMercadoria,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string unidade,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string mensuracaoEstoque,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string quantidadeEstoque);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroE3(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacaoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string tipoEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string marcaEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string dataAtualizacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string horaAtualizacao);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroE9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroP1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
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
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroP9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroC1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroC9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroN1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroN2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroLaudo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomeAplicativo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string versaoAplicativo);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroN3(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string nomeArquivo,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoAutenticacaoMd5);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroN9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroT1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroT9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroF1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroF9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroM1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroM9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroL1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroL9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroG1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroG9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroB1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroB9(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroU1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string cnpj,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoEstadual,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricaoMunicipal,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string razaoSocial);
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
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int RegistroR03(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroFabricacao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string letraMfAdicional,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string modeloEcf,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string numeroUsuario,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string contadorReducaoZ,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string codigoTotalizador,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valorAcumulado);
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
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCNPJ(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCPF(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInscEst(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string inscricao,
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string uf);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vUF(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCEP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_Municipio(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_CFOP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_NCM(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_PAIS(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCST_ICMS(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_CANCEL(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vMENS_ESTOQUE(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIPO_DESC_SUBT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIPO_ACRESC_SUBT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_ordem_aplicacao(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIndicador_IAT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIndicador_IPPT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIndicador_Estorno(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_titulo_credito(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_classific_item_4_4_2(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_modelo_documento_fiscal_4_1_1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTIPO_MOV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_DISP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTP_LIGACAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_GRUPO_TENSAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTP_ASSINANTE(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_PJ(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_INC_TRIB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_TIPO_CONT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_APRO_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ST(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_TAB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vLOC_EXE_SERV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vNAT_BC_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ORIG_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCST_PIS(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCST_COFINS(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCST_IPI(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_PROC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIDENT_BEM_IMOB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_UTIL_BEM_IMOB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NR_PARC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIP_OPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vUNID_IMOB(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_CUS_INC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_PROC_CO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_RET(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_AJ(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_CONT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIP_COOP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vNAT_CRED_DESC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_ACAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NATUREZA_ACAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vORIG_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_classific_item_4_4_1(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTIPO_ITEM(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_NAT_CC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTP_CHC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vSituacao_Tributaria(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_emitente_titulo(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_operacao(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_referencia_base(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_veiculo_transportador(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_transporte_carga_coletada(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_servico_prestado(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vMovimento(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTIPO_ESCRIT(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ATIV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_FIN(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_PGTO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_DOC_IMP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTP_PROD(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ARM(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_VEIC_OPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_FRT_RED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_PROP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_DOC_Informe_tipo_documento(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_CTA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCod_situacao_documento_fiscal(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_transporte(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_receita(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_origem(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_REC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_emitente_documento_fiscal(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_OPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vTIPO_MEDICAO(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vOPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TIPO_OPER(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_origem_processo(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_natureza_frete(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vInd_tipo_frete(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_MOV(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIDENT_MERC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_APUR(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_TFA(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_MOV_ST(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_AJ(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_DOC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_REC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_DED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_CRED_ORI(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_DESC_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_VINC_CRED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_EMP(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vCOD_TIPO_DOC(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_ORI_DED(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        [DllImport(Dll, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        [return: MarshalAs(UnmanagedType.U1)]
        public static extern bool vIND_NAT_EVEN(
            [MarshalAs(UnmanagedType.CustomMarshaler, MarshalTypeRef = typeof(TextoContado))] string valor);
        // END GENERATED exports
    }
}
