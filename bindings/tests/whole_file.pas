{
  A caller of ZeltraGen.pas: the guide's example, then the whole-file scenario
  replayed call by call from the calls file. The test (run_caller.sh) compares
  the files it writes with those of the C++ tests.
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
{ Calls the record writer of that name with the texts of A; False when there is none. }
function CallWriter(const Name: AnsiString; const A: array of TZeltraTexto; out Answer: Integer): Boolean;
begin
  Result := True;
  if (Name = 'RegistroA2') and (Length(A) = 4) then
    Answer := RegistroA2(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroD1') and (Length(A) = 4) then
    Answer := RegistroD1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroD2') and (Length(A) = 15) then
    Answer := RegistroD2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14])
  else if (Name = 'RegistroD3') and (Length(A) = 13) then
    Answer := RegistroD3(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12])
  else if (Name = 'RegistroD9') and (Length(A) = 2) then
    Answer := RegistroD9(A[0], A[1])
  else if (Name = 'RegistroE1') and (Length(A) = 4) then
    Answer := RegistroE1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroE2') and (Length(A) = 6) then
    Answer := RegistroE2(A[0], A[1], A[2], A[3], A[4], A[5])
  else if (Name = 'RegistroE3') and (Length(A) = 7) then
    Answer := RegistroE3(A[0], A[1], A[2], A[3], A[4], A[5], A[6])
  else if (Name = 'RegistroE9') and (Length(A) = 2) then
    Answer := RegistroE9(A[0], A[1])
  else if (Name = 'RegistroP1') and (Length(A) = 4) then
    Answer := RegistroP1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroP2') and (Length(A) = 9) then
    Answer := RegistroP2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8])
  else if (Name = 'RegistroP9') and (Length(A) = 2) then
    Answer := RegistroP9(A[0], A[1])
  else if (Name = 'RegistroC1') and (Length(A) = 4) then
    Answer := RegistroC1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroC9') and (Length(A) = 2) then
    Answer := RegistroC9(A[0], A[1])
  else if (Name = 'RegistroN1') and (Length(A) = 4) then
    Answer := RegistroN1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroN2') and (Length(A) = 3) then
    Answer := RegistroN2(A[0], A[1], A[2])
  else if (Name = 'RegistroN3') and (Length(A) = 2) then
    Answer := RegistroN3(A[0], A[1])
  else if (Name = 'RegistroN9') and (Length(A) = 2) then
    Answer := RegistroN9(A[0], A[1])
  else if (Name = 'RegistroT1') and (Length(A) = 4) then
    Answer := RegistroT1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroT9') and (Length(A) = 2) then
    Answer := RegistroT9(A[0], A[1])
  else if (Name = 'RegistroF1') and (Length(A) = 4) then
    Answer := RegistroF1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroF9') and (Length(A) = 2) then
    Answer := RegistroF9(A[0], A[1])
  else if (Name = 'RegistroM1') and (Length(A) = 4) then
    Answer := RegistroM1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroM9') and (Length(A) = 2) then
    Answer := RegistroM9(A[0], A[1])
  else if (Name = 'RegistroL1') and (Length(A) = 4) then
    Answer := RegistroL1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroL9') and (Length(A) = 2) then
    Answer := RegistroL9(A[0], A[1])
  else if (Name = 'RegistroG1') and (Length(A) = 4) then
    Answer := RegistroG1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroG9') and (Length(A) = 2) then
    Answer := RegistroG9(A[0], A[1])
  else if (Name = 'RegistroB1') and (Length(A) = 4) then
    Answer := RegistroB1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroB9') and (Length(A) = 2) then
    Answer := RegistroB9(A[0], A[1])
  else if (Name = 'RegistroU1') and (Length(A) = 4) then
    Answer := RegistroU1(A[0], A[1], A[2], A[3])
  else if (Name = 'RegistroR01') and (Length(A) = 21) then
    Answer := RegistroR01(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14], A[15], A[16], A[17], A[18], A[19], A[20])
  else if (Name = 'RegistroR02') and (Length(A) = 12) then
    Answer := RegistroR02(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11])
  else if (Name = 'RegistroR03') and (Length(A) = 7) then
    Answer := RegistroR03(A[0], A[1], A[2], A[3], A[4], A[5], A[6])
  else if (Name = 'RegistroR04') and (Length(A) = 18) then
    Answer := RegistroR04(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14], A[15], A[16], A[17])
  else if (Name = 'RegistroR05') and (Length(A) = 24) then
    Answer := RegistroR05(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14], A[15], A[16], A[17], A[18], A[19], A[20], A[21], A[22], A[23])
  else if (Name = 'RegistroR06') and (Length(A) = 11) then
    Answer := RegistroR06(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10])
  else if (Name = 'RegistroR07') and (Length(A) = 11) then
    Answer := RegistroR07(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10])
  else if (Name = 'RegistroC2') and (Length(A) = 17) then
    Answer := RegistroC2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14], A[15], A[16])
  else if (Name = 'RegistroB2') and (Length(A) = 12) then
    Answer := RegistroB2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11])
  else if (Name = 'RegistroT2') and (Length(A) = 15) then
    Answer := RegistroT2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14])
  else if (Name = 'RegistroF2') and (Length(A) = 8) then
    Answer := RegistroF2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7])
  else if (Name = 'RegistroF3') and (Length(A) = 12) then
    Answer := RegistroF3(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11])
  else if (Name = 'RegistroM2') and (Length(A) = 36) then
    Answer := RegistroM2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14], A[15], A[16], A[17], A[18], A[19], A[20], A[21], A[22], A[23], A[24], A[25], A[26], A[27], A[28],
      A[29], A[30], A[31], A[32], A[33], A[34], A[35])
  else if (Name = 'RegistroL2') and (Length(A) = 36) then
    Answer := RegistroL2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14], A[15], A[16], A[17], A[18], A[19], A[20], A[21], A[22], A[23], A[24], A[25], A[26], A[27], A[28],
      A[29], A[30], A[31], A[32], A[33], A[34], A[35])
  else if (Name = 'RegistroG2') and (Length(A) = 24) then
    Answer := RegistroG2(A[0], A[1], A[2], A[3], A[4], A[5], A[6], A[7], A[8], A[9], A[10], A[11], A[12], A[13],
      A[14], A[15], A[16], A[17], A[18], A[19], A[20], A[21], A[22], A[23])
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

{ Every call of the calls file in one session in Folder; the number of calls
  whose result was not the expected one (or -1 when none could be made). }
function ReplayScenario(const CallsFile, Folder: AnsiString): Integer;
var
  Calls: TextFile;
  Line, Reason: AnsiString;
  Fields: TFields;
  Texts: array of TZeltraTexto;
  I, Answer, Made: Integer;
begin
  Result := 0;
  Made := 0;
  DefineAviso_ZELTRA(@CountNotice, nil);
  if Inicia_ZELTRA(ZeltraTexto(Folder), ZeltraTexto(Folder)) <> 0 then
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
    Fields := SplitLine(Line);
    SetLength(Texts, Length(Fields) - 2);
    for I := 2 to High(Fields) do
      Texts[I - 2] := ZeltraTexto(Fields[I]);
    if not CallWriter(Fields[1], Texts, Answer) then
    begin
      WriteLn('no writer ', Fields[1], ' with ', Length(Texts), ' arguments');
      Inc(Result);
      Continue;
    end;
    Inc(Made);
    if Answer <> StrToInt(Fields[0]) then
    begin
      WriteLn(Fields[1], ' answered ', Answer, ', expected ', Fields[0], ': ', UltimoRegistro);
      Inc(Result);
    end
    else if Answer <> 0 then
    begin
      { A rejected record: the library tells why. }
      Reason := UltimoRegistro;
      if Pos(' REGISTRO ' + Copy(Fields[1], 9, 3), Reason) = 0 then
      begin
        WriteLn(Fields[1], ' rejected, but UltimoRegistro says: ', Reason);
        Inc(Result);
      end;
    end;
  end;
  CloseFile(Calls);
  Finaliza_ZELTRA;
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
