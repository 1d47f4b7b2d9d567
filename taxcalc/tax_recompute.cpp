// The recompute driver: the active forms, then Form 1040, repeated until the return settles.
#include <cstring>

#include "taxcalc/tax_internal.h"

void tax_recompute_pass() {
  if (form_active_4684) tax_compute_4684();
  if (form_active_3903) tax_compute_3903();
  if (form_active_2106) tax_compute_2106();
  if (form_active_ira) tax_compute_ira();
  if (form_active_2441) tax_compute_2441();
  if (form_active_eic) tax_compute_sch_eic();
  tax_compute_1040();
}

namespace {
// Everything a pass can write.
struct Snapshot {
  ReturnBlock rb;
  FormSection2106 f2106;
  FormSection2441 f2441;
  FormSection3903 f3903;
  FormSection4684 f4684;
};
Snapshot before;

void take(Snapshot& s) {
  std::memcpy(&s.rb, &form_return, sizeof s.rb);
  std::memcpy(&s.f2106, &form_section_2106, sizeof s.f2106);
  std::memcpy(&s.f2441, &form_section_2441, sizeof s.f2441);
  std::memcpy(&s.f3903, &form_section_3903, sizeof s.f3903);
  std::memcpy(&s.f4684, &form_section_4684, sizeof s.f4684);
}

bool same(const Snapshot& s) {
  return std::memcmp(&s.rb, &form_return, sizeof s.rb) == 0 &&
         std::memcmp(&s.f2106, &form_section_2106, sizeof s.f2106) == 0 &&
         std::memcmp(&s.f2441, &form_section_2441, sizeof s.f2441) == 0 &&
         std::memcmp(&s.f3903, &form_section_3903, sizeof s.f3903) == 0 &&
         std::memcmp(&s.f4684, &form_section_4684, sizeof s.f4684) == 0;
}
}  // namespace

// A pass reads the adjusted gross income and lines 8a and 9 as the last pass left them; three
// passes bring every line in step (Schedule B into lines 8a and 9, then the income into the
// adjusted gross income, then that into the forms).
static constexpr int TAX_MAX_PASSES = 3;

void tax_recompute_all() {
  for (int pass = 0; pass < TAX_MAX_PASSES; ++pass) {
    take(before);
    tax_recompute_pass();
    if (same(before)) break;
  }
}

void tax_reset_working_values() {
  tax_reset_1040_values();
  tax_reset_ira_values();
  tax_reset_2441_values();
  tax_reset_eic_values();
  tax_print_eic = 0;
  tax_print_2106 = 0;
  tax_print_2441 = 0;
  tax_print_3903 = 0;
  tax_print_4684 = 0;
  tax_4684_gain = 0;
}
