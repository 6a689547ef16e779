// Tests of the object layer of the installed NuGet package: the session opened
// by Sessao and closed by Dispose (also when the using block throws),
// ErroZeltra carrying the library's account, arguments by name, and the
// version the package, the binding and the library state.
//   mono SessaoTest.exe FOLDER VERSION
using System;
using System.IO;
using System.Text;
using Zeltra;

public static class SessaoTest
{
    static int failures;
    static string lastNotice = "";
    static readonly ZeltraGen.Aviso keepNotice = (texto, contexto) => lastNotice = ZeltraGen.Texto(texto);

    static void Check(bool good, string what)
    {
        Console.WriteLine((good ? "ok: " : "FAIL: ") + what);
        if (!good)
            ++failures;
    }

    static byte[] Written(string folder)
    {
        string path = Path.Combine(folder, "ZELTRA.txt");
        return File.Exists(path) ? File.ReadAllBytes(path) : new byte[0];
    }

    // The A2 line as the layout prescribes it, from the documented field values.
    static string A2Line(string date, string payment, string kind, string amountDigits)
    {
        return "A2" + date + payment.PadRight(25) + kind + amountDigits.PadLeft(12, '0') + "\r\n";
    }

    static void DisposeClosesTheSession(string folder)
    {
        Sessao sessao = null;
        try
        {
            using (sessao = new Sessao(folder, folder))
            {
                Check(sessao.Aberta && sessao.RegistroA2("28/08/2011", "Dinheiro", "1", "100") == 0,
                      "a record is written inside the using block");
                throw new InvalidOperationException("the block fails");
            }
        }
        catch (InvalidOperationException)
        {
        }
        Check(!sessao.Aberta && File.Exists(Path.Combine(folder, "log.txt")),
              "leaving the block by an exception closed the session (Finaliza_ZELTRA wrote log.txt)");
        Check(ZeltraGen.RegistroA2("28/08/2011", "Dinheiro", "1", "100") == -1 && lastNotice.Contains("Inicia_ZELTRA"),
              "no session after the block: " + lastNotice);
        using (var again = new Sessao(folder, folder))
            Check(again.Aberta, "the folder is free for the next session");
        try
        {
            using (new Sessao(folder, folder))
                new Sessao(folder, folder).Dispose();
            Check(false, "a second session while one is open throws ErroZeltra");
        }
        catch (ErroZeltra erro)
        {
            Check(erro.Funcao == "Inicia_ZELTRA", "a second session while one is open throws ErroZeltra");
        }
    }

    static void RejectionThrowsOnlyWhenAsked(string folder)
    {
        using (var sessao = new Sessao(folder, folder, excecoes: true))
        {
            try
            {
                sessao.RegistroA2("31/02/2011", "Dinheiro", "1", "100");
                Check(false, "a rejected record throws ErroZeltra");
            }
            catch (ErroZeltra erro)
            {
                string account = ZeltraGen.UltimoRegistro();
                Check(erro.Funcao == "RegistroA2" && erro.Relato == account && account.Contains(" REGISTRO A2") &&
                          account.Contains("Data do Movimento") && erro.Message.Contains(account),
                      "ErroZeltra carries the function and the library's account: " + erro.Relato.Trim().Split('\n')[0]);
            }
        }
        using (var sessao = new Sessao(folder, folder))
            Check(sessao.RegistroA2("31/02/2011", "Dinheiro", "1", "100") == -1 &&
                      ZeltraGen.UltimoRegistro().Contains(" REGISTRO A2"),
                  "without excecoes a rejected record answers -1");
    }

    static void ArgumentsByName(string folder)
    {
        using (var sessao = new Sessao(folder, folder))
            Check(sessao.RegistroA2(valor: "250", codigoTipoDocumento: "2", meioPagamento: "Cheque",
                                    dataMovimento: "2011-08-28") == 0, "named arguments in any order");
        string written = Encoding.GetEncoding(1252).GetString(Written(folder));
        Check(written == A2Line("20110828", "Cheque", "2", "250"), "each named argument went to its field: " + written);
    }

    static void Versions(string version)
    {
        byte[] buffer = new byte[64];
        int length = ZeltraGen.Versao_ZELTRA(buffer, buffer.Length);
        string library = Encoding.ASCII.GetString(buffer, 0, Math.Min(length, buffer.Length - 1));
        Check(library == version && ZeltraGen.ZELTRAGEN_VERSION == version,
              "the package's, the binding's and the library's version: " + version + ", " +
                  ZeltraGen.ZELTRAGEN_VERSION + ", " + library);
    }

    static string Fresh(string parent, string name)
    {
        string folder = Path.Combine(parent, name);
        Directory.CreateDirectory(folder);
        return folder;
    }

    public static int Main(string[] args)
    {
        if (args.Length != 2)
        {
            Console.WriteLine("usage: SessaoTest.exe FOLDER VERSION");
            return 2;
        }
        ZeltraGen.DefineAviso_ZELTRA(keepNotice, IntPtr.Zero);
        DisposeClosesTheSession(Fresh(args[0], "dispose"));
        RejectionThrowsOnlyWhenAsked(Fresh(args[0], "erro"));
        ArgumentsByName(Fresh(args[0], "nomes"));
        Versions(args[1]);
        return failures == 0 ? 0 : 1;
    }
}
