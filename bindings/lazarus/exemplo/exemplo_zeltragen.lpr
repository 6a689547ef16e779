{ Exemplo do pacote zeltragen_lazarus: grava na pasta dada (ou em "saida") um
  movimento pago com "Cartão de Crédito" (A2) e o registro final (U1). As
  strings do programa são UTF-8, como em todo programa do Lazarus; TZeltraSessao
  as converte para a Windows-1252 que a ZeltraGen grava. }
program exemplo_zeltragen;

{$mode objfpc}{$H+}

uses
  SysUtils, ZeltraGen;

{ BEGIN EXAMPLE lazarus }
{ Grava um movimento (A2) e o registro final (U1) em Pasta. Com True no fim,
  um registro recusado levanta EZeltra, com o motivo; o Free do finally fecha
  a sessão de qualquer jeito. }
procedure GravaExemplo(const Pasta: string);
var
  Sessao: TZeltraSessao;
begin
  Sessao := TZeltraSessao.Create(Pasta, Pasta, True);
  try
    Sessao.RegistroA2('2011-08-28', 'Cartão de Crédito', '1', '10000');
    Sessao.RegistroU1('12345678000195', '3130001234579', '123546', 'Razão Social Ltda');
  finally
    Sessao.Free;
  end;
end;
{ END EXAMPLE lazarus }

var
  Pasta: string;
begin
  if ParamCount > 0 then
    Pasta := ParamStr(1)
  else
    Pasta := 'saida';
  ForceDirectories(Pasta);
  try
    GravaExemplo(Pasta);
    WriteLn('Arquivo gravado: ', IncludeTrailingPathDelimiter(Pasta), 'ZELTRA.txt');
  except
    on E: EZeltra do
    begin
      WriteLn(E.Message);
      ExitCode := 1;
    end;
  end;
end.
