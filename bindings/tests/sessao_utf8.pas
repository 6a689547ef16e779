{
  TZeltraSessao from a program whose strings hold UTF-8, as in Lazarus: mode
  objfpc with H+, literals kept as the UTF-8 bytes of the source (no codepage
  directive), and the system's code page UTF-8, which Lazarus sets at start
  (LazUTF8); no widestring manager. Compiled with warnings as errors (see
  sessao_checks.inc).
    sessao_utf8 FOLDER
}
program sessao_utf8;

{$MODE OBJFPC}{$H+}

uses
  Classes, SysUtils, ZeltraGen;

{$I sessao_checks.inc}

{ The account, given back as the program's string, holds UTF-8 bytes. }
procedure ChecksAccountIsUtf8;
var
  Sessao: TZeltraSessao;
  Pasta, Relato: string;
begin
  Pasta := Folder('relato-utf8');
  Sessao := TZeltraSessao.Create(Pasta, Pasta);
  try
    Sessao.RegistroA2('31/02/2011', 'Dinheiro', '1', '10000');
    Relato := Sessao.UltimoRegistro;
  finally
    Sessao.Free;
  end;
  { "Inválida": á is C3 A1 in UTF-8. }
  if Pos('Inv'#$C3#$A1'lida', Relato) = 0 then
    Fail('the account is not UTF-8: ' + Relato);
end;

begin
  SetMultiByteConversionCodePage(CP_UTF8);
  ChecksAccountIsUtf8;
  RunChecks;
end.
