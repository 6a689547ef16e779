// A caller of ZeltraGen.cs: the guide's example, then the whole-file scenario
// replayed call by call from the calls file, each writer called as a method of
// the session object. The test (run_caller.sh) compares the files it writes
// with those of the C++ tests.
//   mono WholeFile.exe CALLS EXAMPLE_FOLDER SCENARIO_FOLDER
using System;
using System.IO;
using System.Text;
using Zeltra;

public static class WholeFile
{
    // BEGIN EXAMPLE csharp
    // Mantenha o delegado num campo enquanto a biblioteca puder chamá-lo.
    static readonly ZeltraGen.Aviso mostraAviso =
        (texto, contexto) => Console.WriteLine("Aviso da ZeltraGen: " + ZeltraGen.Texto(texto));

    // Grava um movimento (A2) e o registro final (U1) em pasta.
    static bool GravaExemplo(string pasta)
    {
        const string cnpj = "12345678000195";
        ZeltraGen.DefineAviso_ZELTRA(mostraAviso, IntPtr.Zero);  // avisos no console, não em caixas de mensagem
        if (!ZeltraGen.vCNPJ(cnpj))
            return false;
        try
        {
            using (var sessao = new Sessao(pasta, pasta, excecoes: true))  // o fim do bloco fecha a sessão
            {
                sessao.RegistroA2("28/08/2011", "Dinheiro", "1", valor: "10000");
                sessao.RegistroU1(cnpj, inscricaoEstadual: "3130001234579", inscricaoMunicipal: "123546",
                                  razaoSocial: "Razao Social");
            }
            return true;
        }
        catch (ErroZeltra erro)
        {
            Console.WriteLine(erro.Message);  // a função recusada e o relato da biblioteca: campos, erros e avisos
            return false;
        }
    }
    // END EXAMPLE csharp

    static int notices;
    static readonly ZeltraGen.Aviso countNotice = (texto, contexto) =>
    {
        ++notices;
        Console.WriteLine("aviso: " + ZeltraGen.Texto(texto));
    };

    // Every call of the calls file in one session in folder; the number of
    // calls whose result was not the expected one (-1 when none could be made).
    static int ReplayScenario(string callsFile, string folder)
    {
        Encoding windows1252 = Encoding.GetEncoding(1252);
        ZeltraGen.DefineAviso_ZELTRA(countNotice, IntPtr.Zero);
        int failures = 0, made = 0;
        using (var sessao = new Sessao(folder, folder))
        {
            foreach (string line in File.ReadAllLines(callsFile, windows1252))
            {
                if (line.Length == 0 || line[0] == '#')
                    continue;
                string[] fields = line.Split('|');
                var method = typeof(Sessao).GetMethod(fields[1]);
                object[] arguments = new object[fields.Length - 2];
                Array.Copy(fields, 2, arguments, 0, arguments.Length);
                if (method == null || method.GetParameters().Length != arguments.Length)
                {
                    Console.WriteLine("no writer " + fields[1] + " with " + arguments.Length + " arguments");
                    ++failures;
                    continue;
                }
                int answer = (int)method.Invoke(sessao, arguments);
                ++made;
                if (answer != int.Parse(fields[0]))
                {
                    Console.WriteLine(fields[1] + " answered " + answer + ", expected " + fields[0] + ": " +
                                      ZeltraGen.UltimoRegistro());
                    ++failures;
                }
                else if (answer != 0 && !ZeltraGen.UltimoRegistro().Contains(" REGISTRO " + fields[1].Substring(8)))
                {
                    Console.WriteLine(fields[1] + " rejected, but UltimoRegistro says: " + ZeltraGen.UltimoRegistro());
                    ++failures;
                }
            }
        }
        ZeltraGen.DefineAviso_ZELTRA(null, IntPtr.Zero);
        if (made == 0)
            return -1;
        if (notices != 0)
        {
            Console.WriteLine(notices + " notices during the scenario");
            ++failures;
        }
        Console.WriteLine(made + " calls replayed");
        return failures;
    }

    // A text Windows-1252 cannot hold is refused before the call, not written as "?".
    static bool RefusesTextOutsideCodePage()
    {
        try
        {
            ZeltraGen.vUF("Łódź");
            return false;
        }
        catch (ArgumentException)
        {
            return true;
        }
    }

    public static int Main(string[] args)
    {
        if (args.Length != 3)
        {
            Console.WriteLine("usage: WholeFile.exe CALLS EXAMPLE_FOLDER SCENARIO_FOLDER");
            return 2;
        }
        int failures = 0;
        if (!GravaExemplo(args[1]))
        {
            Console.WriteLine("the example failed");
            ++failures;
        }
        if (ReplayScenario(args[0], args[2]) != 0)
            ++failures;
        if (!RefusesTextOutsideCodePage())
        {
            Console.WriteLine("a text outside Windows-1252 reached the library");
            ++failures;
        }
        return failures == 0 ? 0 : 1;
    }
}
