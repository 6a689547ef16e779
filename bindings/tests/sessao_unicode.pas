{
  TZeltraSessao from a program whose strings are UTF-16 (mode
  delphiunicode, as Delphi 2009 and later), with the widestring manager a
  Unicode program on Linux takes (cwstring) for its own conversions; run under
  a UTF-8 locale. Compiled with warnings as errors, so no call of the session
  may warn (see sessao_checks.inc).
    sessao_unicode FOLDER
}
program sessao_unicode;

{$MODE DELPHIUNICODE}
{$CODEPAGE UTF8}

uses
  {$IFDEF UNIX}cwstring,{$ENDIF} Classes, SysUtils, ZeltraGen;

{$I sessao_checks.inc}

begin
  RunChecks;
end.
