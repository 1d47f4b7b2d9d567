// A clean return for each test: the one reset of a new return (every record zeroed, no form
// active, the working values reset).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "records/records.h"
#include "records/slots.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/record_fixture.h"

class TaxTest : public ::testing::Test {
 protected:
  void SetUp() override { tax_reset_return(); }
  void TearDown() override { tax_reset_return(); }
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
