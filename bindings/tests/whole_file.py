"""A caller of zeltragen: the guide's example, then the whole-file scenario
replayed call by call from the calls file, each writer called as a method of
the session object with its arguments by name. The test (run_caller.sh)
compares the files it writes with those of the C++ tests.

    python3 whole_file.py CALLS EXAMPLE_FOLDER SCENARIO_FOLDER

zeltragen is the installed package, or zeltragen.py through PYTHONPATH with
the library through LD_LIBRARY_PATH.
"""

import inspect
import sys

# BEGIN EXAMPLE python
import datetime
from decimal import Decimal

import zeltragen


def mostra_aviso(texto, contexto):
    print("Aviso da ZeltraGen:", texto.decode("cp1252"))


def grava_exemplo(pasta):
    """Grava um movimento (A2) e o registro final (U1) em pasta."""
    zg = zeltragen.ZeltraGen()  # a biblioteca do pacote, ou a que está ao lado de zeltragen.py
    zg.DefineAviso_ZELTRA(mostra_aviso, None)  # avisos no console, não em caixas de mensagem
    cnpj = "12345678000195"
    if not zg.vCNPJ(cnpj):
        return False
    try:
        with zeltragen.Sessao(pasta, pasta, excecoes=True) as sessao:  # o fim do bloco fecha a sessão
            sessao.RegistroA2(datetime.date(2011, 8, 28), "Dinheiro", "1", valor=Decimal("100.00"))
            sessao.RegistroU1(cnpj, inscricaoEstadual="3130001234579", inscricaoMunicipal="123546",
                              razaoSocial="Razao Social")
        return True
    except zeltragen.ErroZeltra as erro:
        print(erro)  # a função recusada e o relato da biblioteca: campos, erros e avisos
        return False
# END EXAMPLE python


def replay_scenario(calls_file, folder):
    """Every call of the calls file in one session in folder; the number of
    calls whose result was not the expected one (-1 when none could be made)."""
    notices = []
    zg = zeltragen.ZeltraGen()
    zg.DefineAviso_ZELTRA(lambda texto, contexto: notices.append(texto), None)
    try:
        sessao = zeltragen.Sessao(folder, folder)
    except zeltragen.ErroZeltra as error:
        print(error)
        return -1
    failures = made = 0
    with sessao, open(calls_file, encoding="cp1252", newline="\n") as calls:
        for line in calls:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            expected, name, *arguments = line.split("|")
            writer = getattr(sessao, name)
            names = list(inspect.signature(writer).parameters)
            if len(names) != len(arguments):
                print("%s takes %s, the calls file gives %d arguments" % (name, names, len(arguments)))
                failures += 1
                continue
            answer = writer(**dict(zip(names, arguments)))
            made += 1
            if answer != int(expected):
                print("%s answered %d, expected %s: %s" % (name, answer, expected, sessao.ultimo_registro()))
                failures += 1
            elif answer != 0 and " REGISTRO " + name[len("Registro"):] not in sessao.ultimo_registro():
                print("%s rejected, but UltimoRegistro says: %s" % (name, sessao.ultimo_registro()))
                failures += 1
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
        zeltragen.ZeltraGen().vUF("Łódź")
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
