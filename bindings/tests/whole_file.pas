{
  A caller of ZeltraGen.pas: the guide's example of the plain functions, then
  the whole-file scenario replayed call by call from the calls file through
  TZeltraSessao's writers. The test (run_caller.sh) compares the files it
  writes with those of the C++ tests.
    whole_file CALLS EXAMPLE_FOLDER SCENARIO_FOLDER
  Built for 32-bit Windows (run under Wine, texts passed as AnsiStrings) and
  for 64-bit Linux (texts through ZeltraTexto).
}
program whole_file;

{$MODE DELPHI}
{$CODEPAGE UTF8}

uses
  SysUtils, ZeltraGen;

{$IF Defined(FPC) and Defined(CPU64)}
{ BEGIN EXAMPLE fpc64 }
procedure MostraAviso(Texto: PAnsiChar; Contexto: Pointer); stdcall;
begin
  WriteLn('Aviso da ZeltraGen: ', Texto);
end;

{ Grava um movimento (A2) e o registro final (U1) em Pasta. }
function GravaExemplo(const Pasta: AnsiString): Boolean;
const
  Cnpj = '12345678000195';
  InscricaoEstadual = '3130001234579';
begin
  Result := False;
  DefineAviso_ZELTRA(@MostraAviso, nil); { avisos no console, não em caixas de mensagem }
  if not vCNPJ(ZeltraTexto(Cnpj)) then
    Exit;
  if Inicia_ZELTRA(ZeltraTexto(Pasta), ZeltraTexto(Pasta)) <> 0 then
    Exit;
  try
    if RegistroA2(ZeltraTexto('28/08/2011'), ZeltraTexto('Dinheiro'), ZeltraTexto('1'),
                  ZeltraTexto('10000')) <> 0 then
    begin
      WriteLn('Registro A2 recusado:'#13#10, UltimoRegistro);
      Exit;
    end;
    if RegistroU1(ZeltraTexto(Cnpj), ZeltraTexto(InscricaoEstadual), ZeltraTexto('123546'),
                  ZeltraTexto('Razao Social')) <> 0 then
    begin
      WriteLn('Registro U1 recusado:'#13#10, UltimoRegistro);
      Exit;
    end;
    Result := True;
  finally
    Finaliza_ZELTRA;
  end;
end;
{ END EXAMPLE fpc64 }
{$ELSE}
{ BEGIN EXAMPLE delphi }
procedure MostraAviso(Texto: PAnsiChar; Contexto: Pointer); stdcall;
begin
  WriteLn('Aviso da ZeltraGen: ', Texto);
end;

{ Grava um movimento (A2) e o registro final (U1) em Pasta. }
function GravaExemplo(const Pasta: AnsiString): Boolean;
const
  Cnpj = '12345678000195';
  InscricaoEstadual = '3130001234579';
begin
  Result := False;
  DefineAviso_ZELTRA(@MostraAviso, nil); { avisos no console, não em caixas de mensagem }
  if not vCNPJ(Cnpj) then
    Exit;
  if Inicia_ZELTRA(Pasta, Pasta) <> 0 then
    Exit;
  try
    if RegistroA2('28/08/2011', 'Dinheiro', '1', '10000') <> 0 then
    begin
      WriteLn('Registro A2 recusado:'#13#10, UltimoRegistro);
      Exit;
    end;
    if RegistroU1(Cnpj, InscricaoEstadual, '123546', 'Razao Social') <> 0 then
    begin
      WriteLn('Registro U1 recusado:'#13#10, UltimoRegistro);
      Exit;
    end;
    Result := True;
  finally
    Finaliza_ZELTRA;
  end;
end;
{ END EXAMPLE delphi }
{$IFEND}

{ BEGIN GENERATED dispatch: scripts/regenerate writes this part from ZeltraGen.h }
{ Calls the session's record writer of that name with the texts of A; False when there is none. }
function CallWriter(Sessao: TZeltraSessao; const Name: string; const A: array of TZeltraArgumento;
  out Answer: Integer): Boolean;
begin
  Result := True;
  if (Name = 'RegistroA2') and (Length(A) = 4) then
    Answer := Sessao.RegistroA2(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroD1') and (Length(A) = 4) then
    Answer := Sessao.RegistroD1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroD2') and (Length(A) = 15) then
    Answer := Sessao.RegistroD2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14])
  else if (Name = 'RegistroD3') and (Length(A) = 13) then
    Answer := Sessao.RegistroD3(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12])
  else if (Name = 'RegistroD9') and (Length(A) = 2) then
    Answer := Sessao.RegistroD9(A[0], A[1])
  else if (Name = 'RegistroE1') and (Length(A) = 4) then
    Answer := Sessao.RegistroE1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroE2') and (Length(A) = 6) then
    Answer := Sessao.RegistroE2(A[0], A[1], A[2], A[3], A[4], A[5])
  else if (Name = 'RegistroE3') and (Length(A) = 7) then
    Answer := Sessao.RegistroE3(A[0], A[1], A[2], A[3], A[4], A[5], A[6])
  else if (Name = 'RegistroE9') and (Length(A) = 2) then
    Answer := Sessao.RegistroE9(A[0], A[1])
  else if (Name = 'RegistroP1') and (Length(A) = 4) then
    Answer := Sessao.RegistroP1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroP2') and (Length(A) = 9) then
    Answer := Sessao.RegistroP2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8])
  else if (Name = 'RegistroP9') and (Length(A) = 2) then
    Answer := Sessao.RegistroP9(A[0], A[1])
  else if (Name = 'RegistroC1') and (Length(A) = 4) then
    Answer := Sessao.RegistroC1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroC9') and (Length(A) = 2) then
    Answer := Sessao.RegistroC9(A[0], A[1])
  else if (Name = 'RegistroN1') and (Length(A) = 4) then
    Answer := Sessao.RegistroN1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroN2') and (Length(A) = 3) then
    Answer := Sessao.RegistroN2(A[0], A[1], A[2])
  else if (Name = 'RegistroN3') and (Length(A) = 2) then
    Answer := Sessao.RegistroN3(A[0], A[1])
  else if (Name = 'RegistroN9') and (Length(A) = 2) then
    Answer := Sessao.RegistroN9(A[0], A[1])
  else if (Name = 'RegistroT1') and (Length(A) = 4) then
    Answer := Sessao.RegistroT1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroT9') and (Length(A) = 2) then
    Answer := Sessao.RegistroT9(A[0], A[1])
  else if (Name = 'RegistroF1') and (Length(A) = 4) then
    Answer := Sessao.RegistroF1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroF9') and (Length(A) = 2) then
    Answer := Sessao.RegistroF9(A[0], A[1])
  else if (Name = 'RegistroM1') and (Length(A) = 4) then
    Answer := Sessao.RegistroM1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroM9') and (Length(A) = 2) then
    Answer := Sessao.RegistroM9(A[0], A[1])
  else if (Name = 'RegistroL1') and (Length(A) = 4) then
    Answer := Sessao.RegistroL1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroL9') and (Length(A) = 2) then
    Answer := Sessao.RegistroL9(A[0], A[1])
  else if (Name = 'RegistroG1') and (Length(A) = 4) then
    Answer := Sessao.RegistroG1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroG9') and (Length(A) = 2) then
    Answer := Sessao.RegistroG9(A[0], A[1])
  else if (Name = 'RegistroB1') and (Length(A) = 4) then
    Answer := Sessao.RegistroB1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroB9') and (Length(A) = 2) then
    Answer := Sessao.RegistroB9(A[0], A[1])
  else if (Name = 'RegistroU1') and (Length(A) = 4) then
    Answer := Sessao.RegistroU1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroR01') and (Length(A) = 21) then
    Answer := Sessao.RegistroR01(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14], A[15], A[16], A[17], A[18], A[19], A[20])
  else if (Name = 'RegistroR02') and (Length(A) = 12) then
    Answer := Sessao.RegistroR02(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11])
  else if (Name = 'RegistroR03') and (Length(A) = 7) then
    Answer := Sessao.RegistroR03(A[0], A[1], A[2], A[3], A[4], A[5], A[6])
  else if (Name = 'RegistroR04') and (Length(A) = 18) then
    Answer := Sessao.RegistroR04(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14], A[15], A[16], A[17])
  else if (Name = 'RegistroR05') and (Length(A) = 24) then
    Answer := Sessao.RegistroR05(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14], A[15], A[16], A[17], A[18], A[19], A[20], A[21], A[22], A[23])
  else if (Name = 'RegistroR06') and (Length(A) = 11) then
    Answer := Sessao.RegistroR06(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10])
  else if (Name = 'RegistroR07') and (Length(A) = 11) then
    Answer := Sessao.RegistroR07(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10])
  else if (Name = 'RegistroC2') and (Length(A) = 17) then
    Answer := Sessao.RegistroC2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14], A[15], A[16])
  else if (Name = 'RegistroB2') and (Length(A) = 12) then
    Answer := Sessao.RegistroB2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11])
  else if (Name = 'RegistroT2') and (Length(A) = 15) then
    Answer := Sessao.RegistroT2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14])
  else if (Name = 'RegistroF2') and (Length(A) = 8) then
    Answer := Sessao.RegistroF2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7])
  else if (Name = 'RegistroF3') and (Length(A) = 12) then
    Answer := Sessao.RegistroF3(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11])
  else if (Name = 'RegistroM2') and (Length(A) = 36) then
    Answer := Sessao.RegistroM2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14], A[15], A[16], A[17], A[18], A[19], A[20], A[21], A[22], A[23], A[24], A[25], A[26], A[27],
      A[28], A[29], A[30], A[31], A[32], A[33], A[34], A[35])
  else if (Name = 'RegistroL2') and (Length(A) = 36) then
    Answer := Sessao.RegistroL2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14], A[15], A[16], A[17], A[18], A[19], A[20], A[21], A[22], A[23], A[24], A[25], A[26], A[27],
      A[28], A[29], A[30], A[31], A[32], A[33], A[34], A[35])
  else if (Name = 'RegistroG2') and (Length(A) = 24) then
    Answer := Sessao.RegistroG2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12],
      A[13], A[14], A[15], A[16], A[17], A[18], A[19], A[20], A[21], A[22], A[23])
  else
    Result := False;
end;
{ END GENERATED dispatch }

var
  Notices: Integer = 0;

procedure CountNotice(Texto: PAnsiChar; Contexto: Pointer); stdcall;
begin
  Inc(Notices);
  WriteLn('aviso: ', Texto);
end;

type
  TFields = array of AnsiString;

{ The fields of a line of the calls file, split at "|". }
function SplitLine(const Line: AnsiString): TFields;
var
  I, Start: Integer;
begin
  Result := nil;
  Start := 1;
  for I := 1 to Length(Line) + 1 do
    if (I > Length(Line)) or (Line[I] = '|') then
    begin
      SetLength(Result, Length(Result) + 1);
      Result[High(Result)] := Copy(Line, Start, I - Start);
      Start := I + 1;
    end;
end;

{ Every call of the calls file in one session in Folder, through
  TZeltraSessao's writers; the number of calls whose result was not the
  expected one (or -1 when none could be made). The file holds Windows-1252
  bytes, and each line is marked so, which the writers pass on as they are. }
function ReplayScenario(const CallsFile, Folder: AnsiString): Integer;
var
  Calls: TextFile;
  Line: AnsiString;
  Reason: string;
  Fields: TFields;
  Texts: array of TZeltraArgumento;
  Sessao: TZeltraSessao;
  I, Answer, Made: Integer;
begin
  Result := 0;
  Made := 0;
  DefineAviso_ZELTRA(@CountNotice, nil);
  Sessao := TZeltraSessao.Create;
  try
    if Sessao.Inicia(Folder, Folder) <> 0 then
    begin
      WriteLn('Inicia_ZELTRA(', Folder, ') failed');
      Exit(-1);
    end;
    AssignFile(Calls, CallsFile);
    Reset(Calls);
    while not Eof(Calls) do
    begin
      ReadLn(Calls, Line);
      if (Line = '') or (Line[1] = '#') then
        Continue;
      SetCodePage(RawByteString(Line), 1252, False);
      Fields := SplitLine(Line);
      SetLength(Texts, Length(Fields) - 2);
      for I := 2 to High(Fields) do
        Texts[I - 2] := Fields[I];
      if not CallWriter(Sessao, string(Fields[1]), Texts, Answer) then
      begin
        WriteLn('no writer ', Fields[1], ' with ', Length(Texts), ' arguments');
        Inc(Result);
        Continue;
      end;
      Inc(Made);
      if Answer <> StrToInt(string(Fields[0])) then
      begin
        WriteLn(Fields[1], ' answered ', Answer, ', expected ', Fields[0], ': ', Sessao.UltimoRegistro);
        Inc(Result);
      end
      else if Answer <> 0 then
      begin
        { A rejected record: the library tells why. }
        Reason := Sessao.UltimoRegistro;
        if Pos(' REGISTRO ' + Copy(string(Fields[1]), 9, 3), Reason) = 0 then
        begin
          WriteLn(Fields[1], ' rejected, but UltimoRegistro says: ', Reason);
          Inc(Result);
        end;
      end;
    end;
    CloseFile(Calls);
  finally
    Sessao.Free;
  end;
  DefineAviso_ZELTRA(nil, nil);
  if Made = 0 then
    Exit(-1);
  if Notices <> 0 then
  begin
    WriteLn(Notices, ' notices during the scenario');
    Inc(Result);
  end;
  WriteLn(Made, ' calls replayed');
end;

var
  Failures: Integer;
begin
  if ParamCount <> 3 then
  begin
    WriteLn('usage: whole_file CALLS EXAMPLE_FOLDER SCENARIO_FOLDER');
    Halt(2);
  end;
  Failures := 0;
  if not GravaExemplo(ParamStr(2)) then
  begin
    WriteLn('the example failed');
    Inc(Failures);
  end;
  if ReplayScenario(ParamStr(1), ParamStr(3)) <> 0 then
    Inc(Failures);
  if Failures <> 0 then
    Halt(1);
end.
