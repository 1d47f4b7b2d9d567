// The recompute driver: the active forms, then Form 1040, repeated until the return settles.
#include <array>
#include <cstring>

#include "taxcalc/tax_internal.h"

namespace {

// A computation of a pass: run while its form is active.
struct PassStep {
  int place;
  const int16_t* active;
  void (*compute)();
};
// The sections' computations at their pass places in the registry, the IRA worksheet and
// Schedule EIC at theirs.
// clang-format off
#define TAX_PASS_STEP(id, ...) \
    PassStep{RETURN_FILE_PARTS[RET_PART_##id].pass_place, &form_active_##id, tax_compute_##id},
constexpr std::array<PassStep, RET_SECTION_COUNT + 2> PASS = ret_by_place(std::array{
    RET_SECTIONS(TAX_PASS_STEP)
    PassStep{RET_PASS_PLACE_IRA, &form_active_ira, tax_compute_ira},
    PassStep{RET_PASS_PLACE_EIC, &form_active_eic, tax_compute_sch_eic},
});
#undef TAX_PASS_STEP
#define TAX_COMPUTE_ROW(id, ...) tax_compute_##id,
void (*const SECTION_COMPUTE[RET_SECTION_COUNT])() = {RET_SECTIONS(TAX_COMPUTE_ROW)};
#undef TAX_COMPUTE_ROW
// clang-format on

}  // namespace

void tax_compute_section(ReturnFilePart part) { SECTION_COMPUTE[part - RET_FIRST_SECTION](); }

void tax_recompute_pass() {
  for (const PassStep& step : PASS)
    if (*step.active) step.compute();
  tax_compute_1040();
}

namespace {
// Everything a pass can write: the records the main program keeps in memory (the schedule parts
// live in their files).
constexpr std::size_t snapshot_size() {
  std::size_t n = 0;
  for (const ReturnFilePartDesc& p : RETURN_FILE_PARTS)
    if (!p.file) n += p.size;
  return n;
}
unsigned char before[snapshot_size()];

void take(unsigned char* s) {
  for (const ReturnFilePartDesc& p : RETURN_FILE_PARTS) {
    if (p.file) continue;
    std::memcpy(s, p.memory, p.size);
    s += p.size;
  }
}

bool same(const unsigned char* s) {
  for (const ReturnFilePartDesc& p : RETURN_FILE_PARTS) {
    if (p.file) continue;
    if (std::memcmp(s, p.memory, p.size) != 0) return false;
    s += p.size;
  }
  return true;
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
  for (int i = RET_FIRST_SECTION; i < RET_FIRST_SCHEDULE; i++)
    tax_print_flag(static_cast<ReturnFilePart>(i)) = 0;
  tax_4684_gain = 0;
}

void tax_reset_return() {
  ret_reset_records();
  form_active_ira = 0;
  form_active_eic = 0;
  tax_reset_working_values();
}
