"""Tests of the object layer of the installed zeltragen package: the session
opened and closed by with, ErroZeltra carrying the library's account, keyword
arguments, numbers, dates and times in their fields and str written as
Windows-1252.

    python -m unittest test_zeltragen     (with the package installed)
"""

import datetime
import inspect
import os
import shutil
import tempfile
import unittest
from decimal import Decimal

import zeltragen

CNPJ = "12345678000195"


def a2_line(date, payment, kind, amount_digits):
    """The A2 line as the layout prescribes it, from the documented field values."""
    return b"A2" + date + payment.ljust(25, b" ") + kind + amount_digits.rjust(12, b"0") + b"\r\n"


class SessionTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zeltragen-")
        self.notices = []
        zeltragen.ZeltraGen().DefineAviso_ZELTRA(lambda texto, contexto: self.notices.append(texto), None)

    def tearDown(self):
        zeltragen.ZeltraGen().DefineAviso_ZELTRA(None, None)
        shutil.rmtree(self.folder)

    def written(self):
        """The bytes of ZELTRA.txt, which the library makes with the first line it writes."""
        path = os.path.join(self.folder, "ZELTRA.txt")
        if not os.path.exists(path):
            return b""
        with open(path, "rb") as file:
            return file.read()

    def test_with_closes_the_session_also_when_the_body_raises(self):
        with self.assertRaises(RuntimeError):
            with zeltragen.Sessao(self.folder, self.folder) as sessao:
                self.assertTrue(sessao.aberta)
                self.assertEqual(sessao.RegistroA2("28/08/2011", "Dinheiro", "1", "100"), 0)
                raise RuntimeError("the body fails")
        self.assertFalse(sessao.aberta)
        # Finaliza_ZELTRA ran: log.txt is written, and a record outside a session is refused.
        self.assertTrue(os.path.exists(os.path.join(self.folder, "log.txt")))
        self.assertEqual(sessao.RegistroA2("28/08/2011", "Dinheiro", "1", "100"), -1)
        # The folder is free for the next session, which a session left open would have held.
        with zeltragen.Sessao(self.folder, self.folder) as again:
            self.assertTrue(again.aberta)

    def test_a_session_that_does_not_open_raises(self):
        missing = os.path.join(self.folder, "nao-existe")
        with self.assertRaises(zeltragen.ErroZeltra) as caught:
            zeltragen.Sessao(missing, missing)
        self.assertEqual(caught.exception.funcao, "Inicia_ZELTRA")
        self.assertEqual(len(self.notices), 1)  # the library's notice names the missing folder
        # A second session while one is open is refused the same way.
        with zeltragen.Sessao(self.folder, self.folder):
            with self.assertRaises(zeltragen.ErroZeltra):
                zeltragen.Sessao(self.folder, self.folder)

    def test_rejection_raises_erro_zeltra_with_the_account_only_when_asked(self):
        with zeltragen.Sessao(self.folder, self.folder, excecoes=True) as sessao:
            with self.assertRaises(zeltragen.ErroZeltra) as caught:
                sessao.RegistroA2("31/02/2011", "Dinheiro", "1", "100")
            account = sessao.ultimo_registro()
        self.assertEqual(caught.exception.funcao, "RegistroA2")
        self.assertEqual(caught.exception.relato, account)
        self.assertIn(" REGISTRO A2", account)
        self.assertIn("Data do Movimento", account)
        self.assertIn(account, str(caught.exception))
        with zeltragen.Sessao(self.folder, self.folder) as sessao:
            self.assertEqual(sessao.RegistroA2("31/02/2011", "Dinheiro", "1", "100"), -1)
            self.assertEqual(sessao.ultimo_registro(), account)
        # The plain functions answer as the library does.
        zg = zeltragen.ZeltraGen()
        self.assertEqual(zg.RegistroA2("28/08/2011", "Dinheiro", "1", "100"), -1)  # no session

    def test_arguments_by_name_in_any_order(self):
        with zeltragen.Sessao(self.folder, self.folder) as sessao:
            self.assertEqual(sessao.RegistroA2(valor="250", codigoTipoDocumento="2", meioPagamento="Cheque",
                                               dataMovimento="2011-08-28"), 0)
            with self.assertRaises(TypeError):
                sessao.RegistroA2(data="2011-08-28", meioPagamento="Cheque", codigoTipoDocumento="2", valor="1")
        self.assertEqual(self.written(), a2_line(b"20110828", b"Cheque", b"2", b"250"))
        self.assertEqual(list(inspect.signature(zeltragen.ZeltraGen.RegistroA2).parameters),
                         ["self", "dataMovimento", "meioPagamento", "codigoTipoDocumento", "valor"])

    def test_numbers_and_dates_in_their_fields(self):
        accepted = [  # (value of the A2 amount, two decimals, the digits written)
            (Decimal("100.50"), b"10050"),
            (Decimal("7"), b"700"),
            (Decimal("0.10"), b"10"),
            (10050, b"10050"),
            ("10050", b"10050"),
        ]
        with zeltragen.Sessao(self.folder, self.folder) as sessao:
            for value, _ in accepted:
                self.assertEqual(sessao.RegistroA2(datetime.date(2011, 8, 28), "Dinheiro", "1", value), 0, value)
        self.assertEqual(self.written(), b"".join(a2_line(b"20110828", b"Dinheiro", b"1", digits)
                                                  for _, digits in accepted))

    def test_a_time_field_takes_datetime_time(self):
        with zeltragen.Sessao(self.folder, self.folder) as sessao:
            self.assertEqual(sessao.RegistroE1(CNPJ, "3130001234579", "123546", "Razao Social"), 0)
            self.assertEqual(sessao.RegistroE3("BE0123456789", "", "ECF-IF", "MARCA", "MODELO",
                                               dataAtualizacao=datetime.date(2011, 8, 28),
                                               horaAtualizacao=datetime.time(9, 5, 7)), 0, sessao.ultimo_registro())
        self.assertTrue(self.written().endswith(b"20110828090507\r\n"), self.written())

    def test_values_that_cannot_be_passed_exactly_are_refused(self):
        refused = [  # (writer, arguments, exception, words of the message)
            ("RegistroA2", ("28/08/2011", "Dinheiro", "1", 100.5), TypeError, "valor: um float"),
            ("RegistroA2", ("28/08/2011", "Dinheiro", "1", Decimal("1.005")), ValueError, "mais de 2 casas"),
            ("RegistroA2", ("28/08/2011", "Dinheiro", "1", -5), ValueError, "não tem sinal"),
            ("RegistroA2", ("28/08/2011", "Dinheiro", "1", True), TypeError, "valor: um bool"),
            ("RegistroA2", ("28/08/2011", "Dinheiro", 1, "100"), TypeError, "codigoTipoDocumento: o campo recebe str"),
            ("RegistroA2", (20110828, "Dinheiro", "1", "100"), TypeError, "dataMovimento: o campo recebe"),
            # The layout states no decimals for D1's state registration: a Decimal has no exact digits there.
            ("RegistroD1", (CNPJ, Decimal("3130001234579"), "123546", "Razao"), TypeError, "casas decimais"),
        ]
        with zeltragen.Sessao(self.folder, self.folder) as sessao:
            for writer, arguments, exception, words in refused:
                with self.assertRaises(exception, msg=arguments) as caught:
                    getattr(sessao, writer)(*arguments)
                self.assertIn(words, str(caught.exception))
        self.assertEqual(self.written(), b"")  # nothing reached the file

    def test_str_is_written_as_windows_1252(self):
        with zeltragen.Sessao(self.folder, self.folder) as sessao:
            self.assertEqual(sessao.RegistroA2("28/08/2011", "Cartão de Crédito", "1", 100), 0)
            with self.assertRaises(UnicodeEncodeError):
                sessao.RegistroA2("28/08/2011", "Łódź", "1", 100)
        self.assertEqual(self.written(), a2_line(b"20110828", "Cartão de Crédito".encode("cp1252"), b"1", b"100"))


if __name__ == "__main__":
    unittest.main()
