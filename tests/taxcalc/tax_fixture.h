// A clean return for each test: the record and the four form sections zeroed, no form active,
// the working values reset.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "records/records.h"
#include "records/slots.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/record_fixture.h"

inline void tax_test_clean() {
  form_return = ReturnBlock{};
  form_section_2106 = FormSection2106{};
  form_section_2441 = FormSection2441{};
  form_section_3903 = FormSection3903{};
  form_section_4684 = FormSection4684{};
  form_active_ira = form_active_2106 = form_active_2441 = 0;
  form_active_3903 = form_active_4684 = form_active_eic = 0;
  tax_reset_working_values();
}

class TaxTest : public ::testing::Test {
 protected:
  void SetUp() override { tax_test_clean(); }
  void TearDown() override { tax_test_clean(); }
};

// A slot's figure as whole dollars.
template <std::size_t N>
long amt(const char (&slot)[N]) {
  return std::lround(util_slot_amount(slot));
}

template <std::size_t N>
std::string text(const char (&slot)[N]) {
  return std::string(slot, form_slot_length(slot));
}
