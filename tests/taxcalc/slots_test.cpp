// The computation's own amount reads and writes give exactly what the slot library gives.
#include <cstring>

#include "taxcalc/tax_internal.h"
#include "tests/taxcalc/tax_fixture.h"

namespace {

TEST(TaxSlots, AmountTextMatchesTheSlotLibrary) {
    // The values sit near the edges: halves and just under them for rounding, and 999999936, the
    // last float below 1e9, whose negative fills all ten characters before the NUL. From 1e9 on,
    // figures start to outgrow the slot.
    const float values[] = {0, 1, -1, 12.49f, 12.5f, -12.5f, 0.494f, 100.494f, 999, 1000, -99999, 123456792.0f,
                            999999936.0f, -999999936.0f, 1e9f, -1e9f, 3e12f, -3e12f};
    for (float v : values) {
        char mine[11], library[11];
        tax_amount_text(v, mine);
        // ASSERT stops the test here, so library is compared only after it was set.
        ASSERT_EQ(form_set_figure(library, v), 1) << v;
        EXPECT_STREQ(mine, library) << v;
    }
}

TEST(TaxSlots, AmountReadMatchesTheSlotLibrary) {
    const char* texts[] = {"",          "         0", "      1200", "     -5000", "12.75", "  -0.5",
                           "__________", "-",          "   ",        "12abc",      "+40",   "1e5",
                           " 999999999", "-999999999", "5   ",       "\t7"};
    for (const char* t : texts) {
        // Zero filling plus a copy of at most ten characters keeps the last byte NUL.
        char slot[11] = {};
        std::strncpy(slot, t, sizeof slot - 1);
        EXPECT_EQ(tax_amt(slot), static_cast<float>(form_slot_amount(slot))) << "[" << t << "]";
    }
    char full[11];
    std::memset(full, '9', sizeof full);  // no NUL at all
    EXPECT_EQ(tax_amt(full), static_cast<float>(form_slot_amount(full)));
}

}  // namespace
