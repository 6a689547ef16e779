// The two management reports the demonstration prints on the fiscal printer:
// "Meios de Pagamento" and "Parâmetros de Configuração". Each report is sent
// in several texts, one call of the printer's driver each; the handlers judge
// the statuses of some of those calls and then close the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zeltrademo::reports {

// "Meios de Pagamento": the heading, the payment lines, then the total.
struct PaymentReport {
  std::string heading;
  std::string lines;
  std::string total;
};
const PaymentReport& Payments();

// "Parâmetros de Configuração": four texts of a report 48 columns wide, in
// printing order; the last leaves its last line open for the closing.
const std::array<std::string, 4>& Configuration();

// Sends one text to the management report; the driver's status.
int32_t Print(const std::string& text);

}  // namespace zeltrademo::reports
