// libFuzzer harness of the library's exports.
//
// Each input is decoded into a sequence of calls of any export (session start
// and close, free lines, every record writer, every validator, the table and
// notice settings) with arbitrary counted texts: null pointers, empty texts,
// embedded NUL bytes, every byte value, lengths up to 64 KiB, and negative
// length words (read up to the NUL). Sessions write into a fixed scratch folder
// that the harness creates and empties before each input; notices go to a
// function that discards them. Built with ZELTRA_FUZZ (scripts/fuzz).
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ZeltraGen.h"
#include "engine/record_list.h"
#include "validators/code_validator_list.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxText = 64 * 1024;

fs::path gScratch;  // <temp>/zeltra-fuzz-<pid>: out/ for sessions, tables/ for code files
std::string gOut, gTables;

void ZELTRA_CALL discardNotice(const char*, void*) {}
void ZELTRA_CALL discardNoticeToo(const char*, void* context) { ++*static_cast<int*>(context); }
int gNoticeCount = 0;

// The counted texts of one call, kept alive until it returns. Each is an
// allocation of its exact size, so a read past its NUL is caught.
class Texts {
 public:
  // Length word, bytes, NUL; the pointer is to the first byte.
  ZeltraTexto_t add(std::string_view bytes, std::int32_t lengthWord) {
    auto& storage = storage_.emplace_back(new char[sizeof lengthWord + bytes.size() + 1]);
    std::memcpy(storage.get(), &lengthWord, sizeof lengthWord);
    std::memcpy(storage.get() + sizeof lengthWord, bytes.data(), bytes.size());
    storage[sizeof lengthWord + bytes.size()] = '\0';
    return storage.get() + sizeof lengthWord;
  }

 private:
  std::vector<std::unique_ptr<char[]>> storage_;
};

// One arbitrary text: null, or bytes taken from the input, sometimes repeated
// up to a long length, with a length word that is usually right and sometimes
// negative.
ZeltraTexto_t text(FuzzedDataProvider& in, Texts& texts) {
  const auto shape = in.ConsumeIntegral<std::uint8_t>();
  if (shape % 16 == 0) return nullptr;
  std::string bytes = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 64));
  if (shape % 16 == 1 && !bytes.empty()) {  // long: the bytes repeated
    const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(bytes.size(), kMaxText);
    std::string longer;
    longer.reserve(length);
    while (longer.size() < length) longer.append(bytes, 0, std::min(bytes.size(), length - longer.size()));
    bytes = std::move(longer);
  }
  std::int32_t lengthWord = static_cast<std::int32_t>(bytes.size());
  if (shape % 16 == 2) lengthWord = -1;
  if (shape % 16 == 3) lengthWord = INT32_MIN;
  return texts.add(bytes, lengthWord);
}

// A name made of input bytes that stays inside its folder: no separator, no NUL, not "." or "..".
std::string localName(FuzzedDataProvider& in) {
  std::string name = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(1, 16));
  for (char& ch : name)
    if (ch == '/' || ch == '\0') ch = '_';
  if (name.empty() || name[0] == '.') name.insert(0, "n");
  return name;
}

// The output folder of a session: never outside the scratch folder (the
// library creates files in it, and an empty folder would mean the root).
ZeltraTexto_t outputFolder(FuzzedDataProvider& in, Texts& texts) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return texts.add(gOut, static_cast<std::int32_t>(gOut.size()));
    case 1:
      return texts.add(gOut + "/", static_cast<std::int32_t>(gOut.size() + 1));
    case 2:
      return texts.add(gOut, -1);
    case 3: {  // a folder that does not exist, or a file's name
      const std::string missing = gOut + "/" + localName(in);
      return texts.add(missing, static_cast<std::int32_t>(missing.size()));
    }
    default: {  // the real folder followed by an embedded NUL and more bytes
      std::string tricky = gOut;
      tricky += '\0';
      tricky += localName(in);
      return texts.add(tricky, static_cast<std::int32_t>(tricky.size()));
    }
  }
}

// A code-table path: empty (the default beside the library), one of the
// tables the harness wrote, or a name in the tables folder that may not exist.
ZeltraTexto_t tablePath(FuzzedDataProvider& in, Texts& texts) {
  static const char* const kFiles[] = {"CFOP.txt", "NCM.txt", "MUNICIPIOS.txt", "PAISES.txt", "fuzzed.txt"};
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeBool() ? nullptr : texts.add("", 0);
    case 1: {
      const std::string path = gTables + "/" + kFiles[in.ConsumeIntegralInRange<std::size_t>(0, 4)];
      return texts.add(path, static_cast<std::int32_t>(path.size()));
    }
    case 2: {
      std::string path = gTables + "/" + localName(in);
      if (in.ConsumeBool()) path += '\0' + localName(in);
      return texts.add(path, static_cast<std::int32_t>(path.size()));
    }
    default:
      return texts.add(gTables, static_cast<std::int32_t>(gTables.size()));  // a folder
  }
}

// ---------------------------------------------------------------------------
// Every export as one entry: how many texts it takes and how to call it.

template <typename Result, typename... Args, std::size_t... I>
Result callWith(Result(ZELTRA_CALL* function)(Args...), const ZeltraTexto_t* args, std::index_sequence<I...>) {
  return function(args[I]...);
}

// Calls the export with the first texts of args; a result outside the
// documented ones (0 or -1 for a writer, 0 or 1 for a validator) is a finding.
template <typename Result, typename... Args>
void callWith(Result(ZELTRA_CALL* function)(Args...), const ZeltraTexto_t* args) {
  const Result result = callWith(function, args, std::index_sequence_for<Args...>{});
  if (result != 0 && result != -1) __builtin_trap();
}
// A validator: 0 or 1 in the whole 32-bit result (this harness sees the
// library's own declarations, as its objects are linked in).
template <typename... Args>
void callValidator(ZeltraBool_t(ZELTRA_CALL* function)(Args...), const ZeltraTexto_t* args) {
  static_assert(sizeof(ZeltraBool_t) == 4);
  const ZeltraBool_t result = callWith(function, args, std::index_sequence_for<Args...>{});
  if (result != 0 && result != 1) __builtin_trap();
}

struct Export {
  std::size_t texts;
  void (*call)(const ZeltraTexto_t* args);
};

template <typename... Args>
constexpr std::size_t countOf(int32_t(ZELTRA_CALL*)(Args...)) {
  return sizeof...(Args);
}

#define ZG_FUZZ_WRITER(code, n, role, occurrence) {n, [](const ZeltraTexto_t* a) { callWith(&Registro##code, a); }},
#define ZG_FUZZ_VALIDATOR(name, key, test, codes, low, high) \
  {1, [](const ZeltraTexto_t* a) { callValidator(&name, a); }},

const Export kPlainExports[] = {
    ZG_RECORD_TYPES(ZG_FUZZ_WRITER)        //
    ZG_CODE_VALIDATORS(ZG_FUZZ_VALIDATOR)  //
    {1, [](const ZeltraTexto_t* a) { callValidator(&vCNPJ, a); }},
    {1, [](const ZeltraTexto_t* a) { callValidator(&vCPF, a); }},
    {2, [](const ZeltraTexto_t* a) { callValidator(&vInscEst, a); }},
    {1, [](const ZeltraTexto_t* a) { callValidator(&vUF, a); }},
    {1, [](const ZeltraTexto_t* a) { callValidator(&vCEP, a); }},
    {1, [](const ZeltraTexto_t* a) { callValidator(&vCST_ICMS, a); }},
    {1, [](const ZeltraTexto_t* a) { callValidator(&vCod_Municipio, a); }},
    {1, [](const ZeltraTexto_t* a) { callValidator(&vCOD_CFOP, a); }},
    {1, [](const ZeltraTexto_t* a) { callValidator(&vCOD_NCM, a); }},
    {1, [](const ZeltraTexto_t* a) { callValidator(&vCOD_PAIS, a); }},
    {1, [](const ZeltraTexto_t* a) { Trata_ZELTRA(a[0]); }},
    // The account of the last record call, into a buffer that may be short.
    {0,
     [](const ZeltraTexto_t*) {
       char buffer[40];
       const int32_t length = UltimoRegistro_ZELTRA(buffer, sizeof buffer);
       if (length < 0 ||
           std::strlen(buffer) != std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1))
         __builtin_trap();
     }},
};

#undef ZG_FUZZ_WRITER
#undef ZG_FUZZ_VALIDATOR

// The record writers take their arguments in the order of the header: check the
// table above against the header's declarations once.
#define ZG_FUZZ_ARITY(code, n, role, occurrence) static_assert(countOf(&Registro##code) == n, "writer arity");
ZG_RECORD_TYPES(ZG_FUZZ_ARITY)
#undef ZG_FUZZ_ARITY

constexpr std::size_t kPlain = std::size(kPlainExports);

enum Special : std::size_t { kStart = kPlain, kFinish, kDefineTable, kNotices, kVersion, kCalls };

void writeTables() {
  fs::create_directories(gTables);
  const std::pair<const char*, const char*> tables[] = {
      {"CFOP.txt", "CFOP DESCRICAO\r\n5102 Venda\r\n6102 Venda fora\r\n"},
      {"NCM.txt", "NCM      DESCRICAO\n12345678 Produto\n87654321 Outro"},
      {"MUNICIPIOS.txt", "CODIGO  NOME\r\n3550308 Sao Paulo\r\n"},
      {"PAISES.txt", "PAIS NOME\r\n105 Brasil\r\n 42 Recuado\r\n"},
      {"fuzzed.txt", ""},
  };
  for (const auto& [name, content] : tables) std::ofstream(gTables + "/" + name, std::ios::binary) << content;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gScratch = fs::temp_directory_path() / ("zeltra-fuzz-" + std::to_string(::getpid()));
  gOut = (gScratch / "out").string();
  gTables = (gScratch / "tables").string();
  fs::create_directories(gOut);
  writeTables();
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(gScratch, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every input starts alike: no session, empty output folder, quiet notices.
  Finaliza_ZELTRA();
  std::error_code ignored;
  fs::remove_all(gOut, ignored);
  fs::create_directories(gOut);
  std::ofstream(gTables + "/fuzzed.txt", std::ios::binary | std::ios::trunc);
  // The code-file validators start on the harness's tables (a DefineTabela_ZELTRA call may change that).
  for (const auto& [kind, file] : {std::pair{"CFOP", "CFOP.txt"}, std::pair{"NCM", "NCM.txt"},
                                   std::pair{"MUNICIPIO", "MUNICIPIOS.txt"}, std::pair{"PAIS", "PAISES.txt"}})
    DefineTabela_ZELTRA(zeltra::Texto(kind), zeltra::Texto(gTables + "/" + file));
  DefineAviso_ZELTRA(&discardNotice, nullptr);

  FuzzedDataProvider in(data, size);
  for (int calls = 0; calls < 64 && in.remaining_bytes() > 0; ++calls) {
    Texts texts;
    const std::size_t which = in.ConsumeIntegralInRange<std::size_t>(0, kCalls - 1);
    switch (which) {
      case kStart: {
        const ZeltraTexto_t output = outputFolder(in, texts);
        // The input folder is only tested for existence: any text at all.
        Inicia_ZELTRA(output, in.ConsumeBool() ? output : text(in, texts));
        break;
      }
      case kFinish:
        Finaliza_ZELTRA();
        break;
      case kDefineTable: {
        const ZeltraTexto_t kind = text(in, texts);
        DefineTabela_ZELTRA(kind, tablePath(in, texts));
        break;
      }
      case kNotices:
        if (in.ConsumeBool())
          DefineAviso_ZELTRA(&discardNotice, nullptr);
        else
          DefineAviso_ZELTRA(&discardNoticeToo, &gNoticeCount);
        break;
      case kVersion:
        if (Info_Versao() != 100) __builtin_trap();
        break;
      default: {
        if (in.ConsumeIntegral<std::uint8_t>() < 16) {  // now and then, a table's content from the input
          std::ofstream(gTables + "/fuzzed.txt", std::ios::binary | std::ios::trunc)
              << in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 512));
        }
        const Export& call = kPlainExports[which];
        std::vector<ZeltraTexto_t> args(call.texts);
        for (ZeltraTexto_t& arg : args) arg = text(in, texts);
        call.call(args.data());
        break;
      }
    }
  }
  Finaliza_ZELTRA();
  return 0;
}
