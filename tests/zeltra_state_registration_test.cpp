// "zeltra explicar --uf XX": the state-registration fields of a register file
// checked for one state with the library's rules.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli.h"
#include "records/record_index.h"
#include "state_registration.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;
using zeltra::tool::stateRegistrationNote;

const zg::FieldLayout& fieldOf(std::string_view code, std::size_t index) {
  return zg::findRecordLayout(code)->fields[index];
}

TEST(ZeltraStateRegistration, NoteOnEveryStateRegistrationField) {
  const zg::FieldLayout& typed = fieldOf("C1", 1);    // alphanumeric: blanks on the right
  const zg::FieldLayout& numeric = fieldOf("D1", 1);  // numeric: zeros on the left
  EXPECT_EQ(stateRegistrationNote(typed, "0623079040081 ", "mg"), "inscrição estadual válida para MG");
  EXPECT_EQ(stateRegistrationNote(typed, "062.307.904/00", "MG"), "inscrição estadual inválida para MG");  // cut
  EXPECT_EQ(stateRegistrationNote(typed, "0623079040082 ", "MG"), "inscrição estadual inválida para MG");
  EXPECT_EQ(stateRegistrationNote(typed, "0623079040081 ", "SP"), "inscrição estadual inválida para SP");
  EXPECT_EQ(stateRegistrationNote(typed, "ISENTO        ", "SP"), "inscrição estadual válida para SP");
  EXPECT_EQ(stateRegistrationNote(typed, "              ", "SP"), "inscrição estadual em branco");
  // The zeros a numeric field puts before the registration are not part of it;
  // those the registration opens with are.
  EXPECT_EQ(stateRegistrationNote(numeric, "00623079040081", "MG"), "inscrição estadual válida para MG");
  EXPECT_EQ(stateRegistrationNote(numeric, "00110042490114", "SP"), "inscrição estadual válida para SP");
  EXPECT_EQ(stateRegistrationNote(numeric, "00110042490115", "SP"), "inscrição estadual inválida para SP");
  EXPECT_EQ(stateRegistrationNote(numeric, "00000000000000", "SP"), "inscrição estadual em branco");
  // Every field that holds one: R01's two, the transport companies' of L2 and M2.
  for (const auto& [code, index] :
       {std::pair<std::string_view, std::size_t>{"R01", 10}, {"R01", 12}, {"L2", 1}, {"M2", 1}})
    EXPECT_EQ(stateRegistrationNote(fieldOf(code, index), "0623079040081", "MG"), "inscrição estadual válida para MG")
        << code << " " << index;
  EXPECT_EQ(stateRegistrationNote(fieldOf("C1", 0), "0623079040081 ", "MG"), "");  // the CNPJ
}

struct Outcome {
  int status;
  std::string out, err;
};

Outcome zeltra(std::vector<std::string> arguments) {
  std::istringstream in;
  std::ostringstream out, err;
  zeltra::tool::Io io{in, out, err};
  const int status = zeltra::tool::run(arguments, io);
  return {status, out.str(), err.str()};
}

TEST(ZeltraStateRegistration, ExplicarWithUf) {
  const fs::path file = fs::temp_directory_path() /
                        ("zeltra-uf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
  // C1: CNPJ, state registration (typed), municipal registration, name.
  std::ofstream(file, std::ios::binary) << "C1"
                                        << "11222333000181"
                                        << "0623079040081 " << std::string(14, ' ') << std::string(50, 'X') << "\r\n";
  const Outcome mg = zeltra({"explicar", file.string(), "--uf", "mg"});
  EXPECT_EQ(mg.status, 0) << mg.err;
  EXPECT_NE(mg.out.find("\"0623079040081 \" (inscrição estadual válida para MG)\n"), std::string::npos) << mg.out;
  const Outcome sp = zeltra({"explicar", file.string(), "--uf=SP"});
  EXPECT_NE(sp.out.find("(inscrição estadual inválida para SP)"), std::string::npos) << sp.out;
  const Outcome plain = zeltra({"explicar", file.string()});
  EXPECT_EQ(plain.out.find("inscrição estadual v"), std::string::npos) << plain.out;
  EXPECT_EQ(plain.out.find("inscrição estadual i"), std::string::npos) << plain.out;
  for (const char* state : {"EX", "XX", ""}) {
    const Outcome wrong = zeltra({"explicar", file.string(), "--uf", state});
    EXPECT_EQ(wrong.status, 2) << state;
    EXPECT_NE(wrong.err.find("--uf pede a sigla de um dos 27 estados"), std::string::npos) << wrong.err;
  }
  fs::remove(file);
}

}  // namespace
}  // namespace zt
