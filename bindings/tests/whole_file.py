"""A caller of zeltragen.py: the guide's example, then the whole-file scenario
replayed call by call from the calls file. The test (run_caller.sh) compares
the files it writes with those of the C++ tests.

    python3 whole_file.py CALLS EXAMPLE_FOLDER SCENARIO_FOLDER

zeltragen.py is found through PYTHONPATH, the library through LD_LIBRARY_PATH.
"""

import sys

# BEGIN EXAMPLE python
import zeltragen

zg = zeltragen.ZeltraGen()  # ZeltraGen.dll ou libzeltragen.so, ao lado de zeltragen.py ou no caminho de busca


def mostra_aviso(texto, contexto):
    print("Aviso da ZeltraGen:", texto.decode("cp1252"))


def grava_exemplo(pasta):
    """Grava um movimento (A2) e o registro final (U1) em pasta."""
    cnpj, inscricao_estadual = "12345678000195", "3130001234579"
    zg.DefineAviso_ZELTRA(mostra_aviso, None)  # avisos no console, não em caixas de mensagem
    if not zg.vCNPJ(cnpj):
        return False
    if zg.Inicia_ZELTRA(pasta, pasta) != 0:
        return False
    try:
        if zg.RegistroA2("28/08/2011", "Dinheiro", "1", "10000") != 0:
            print("Registro A2 recusado:\r\n" + zg.ultimo_registro())
            return False
        if zg.RegistroU1(cnpj, inscricao_estadual, "123546", "Razao Social") != 0:
            print("Registro U1 recusado:\r\n" + zg.ultimo_registro())
            return False
        return True
    finally:
        zg.Finaliza_ZELTRA()
# END EXAMPLE python


def replay_scenario(calls_file, folder):
    """Every call of the calls file in one session in folder; the number of
    calls whose result was not the expected one (-1 when none could be made)."""
    notices = []
    zg.DefineAviso_ZELTRA(lambda texto, contexto: notices.append(texto), None)
    if zg.Inicia_ZELTRA(folder, folder) != 0:
        print("Inicia_ZELTRA(%s) failed" % folder)
        return -1
    failures = made = 0
    with open(calls_file, encoding="cp1252", newline="\n") as calls:
        for line in calls:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            expected, name, *arguments = line.split("|")
            answer = getattr(zg, name)(*arguments)
            made += 1
            if answer != int(expected):
                print("%s answered %d, expected %s: %s" % (name, answer, expected, zg.ultimo_registro()))
                failures += 1
            elif answer != 0 and " REGISTRO " + name[len("Registro"):] not in zg.ultimo_registro():
                print("%s rejected, but UltimoRegistro says: %s" % (name, zg.ultimo_registro()))
                failures += 1
    zg.Finaliza_ZELTRA()
    zg.DefineAviso_ZELTRA(None, None)
    if made == 0:
        return -1
    if notices:
        print("%d notices during the scenario: %s" % (len(notices), notices))
        failures += 1
    print("%d calls replayed" % made)
    return failures


def refuses_text_outside_code_page():
    """A text Windows-1252 cannot hold is refused before the call, not written as "?"."""
    try:
        zg.vUF("Łódź")
    except UnicodeEncodeError:
        return True
    return False


def main(arguments):
    if len(arguments) != 3:
        print("usage: whole_file.py CALLS EXAMPLE_FOLDER SCENARIO_FOLDER")
        return 2
    failures = 0
    if not grava_exemplo(arguments[1]):
        print("the example failed")
        failures += 1
    if replay_scenario(arguments[0], arguments[2]) != 0:
        failures += 1
    if not refuses_text_outside_code_page():
        print("a text outside Windows-1252 reached the library")
        failures += 1
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
