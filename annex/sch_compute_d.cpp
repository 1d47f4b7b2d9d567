// Schedule D, capital gains and losses: the transaction rows, the short- and long-term totals,
// the $3,000 loss limit, the tax at the 28% maximum rate, the carryovers to 1993 and the bartering
// total. Hands Form 1040 line 13, the net long-term figure and the 28% amount to the return.
#include "annex/sch_compute.h"

#include "records/records.h"
#include "taxcalc/tax_amounts.h"
#include "util/util.h"

namespace {

float smaller(float a, float b) { return a < b ? a : b; }

// An amount, or an empty slot when it is exactly 0.
template <std::size_t N>
void put_or_empty(char (&slot)[N], float x) {
  if (x == 0)
    form_clear_slot(slot);
  else
    util_set_figure(slot, x);
}

struct RowResult {
  float loss = 0;
  float gain = 0;
};

// A transaction row: sales price less cost as a gain or a loss, both positive; the row's (f) and
// (g) slots are empty when 0.
template <std::size_t N>
RowResult compute_row(const SchDRow& row, char (&loss_slot)[N], char (&gain_slot)[N]) {
  const float price = tax_amt(row.price);
  const float basis = tax_amt(row.basis);
  RowResult r;
  r.gain = tax_not_below_zero(price - basis);
  r.loss = tax_not_below_zero(basis - price);
  put_or_empty(loss_slot, r.loss);
  put_or_empty(gain_slot, r.gain);
  return r;
}

// The slots of Part I or Part II: seven transaction rows, two rows of line 1d or 9d, the line from
// Schedule D-1, the Form 4684 row and the lines that add to column (f) or (g), null-ended.
using AmountSlot = char[11];
struct PartSlots {
  SchDRow* rows;
  AmountSlot* row_loss;
  AmountSlot* row_gain;
  SchDRow* more_rows;
  AmountSlot* more_loss;
  AmountSlot* more_gain;
  const AmountSlot* d1_price;
  const AmountSlot* d1_loss;
  const AmountSlot* d1_gain;
  AmountSlot* f4684_loss;
  const AmountSlot* f4684_gain;
  const AmountSlot* losses[4];
  const AmountSlot* gains[7];
};

struct PartTotals {
  float price = 0;   // column (d) of the transactions and of Schedule D-1
  float loss = 0;    // column (f) total
  float gain = 0;    // column (g) total
  bool any = false;  // a figure of Schedule D-1, a row or the Form 4684 row is not 0
};

PartTotals part_totals(const PartSlots& p) {
  PartTotals t;
  t.price = tax_amt(*p.d1_price);
  t.loss = tax_amt(*p.d1_loss);
  t.gain = tax_amt(*p.d1_gain);
  if (t.loss != 0 || t.gain != 0) t.any = true;
  for (int i = 0; i < 7; ++i) {
    const RowResult r = compute_row(p.rows[i], p.row_loss[i], p.row_gain[i]);
    t.price = t.price + tax_amt(p.rows[i].price);
    t.loss = t.loss + r.loss;
    t.gain = t.gain + r.gain;
    if (r.loss != 0 || r.gain != 0) t.any = true;
  }
  for (int i = 0; i < 2; ++i) {
    const RowResult r = compute_row(p.more_rows[i], p.more_loss[i], p.more_gain[i]);
    t.loss = t.loss + r.loss;
    t.gain = t.gain + r.gain;
    if (r.loss != 0 || r.gain != 0) t.any = true;
  }
  // The Form 4684 row brings only its gain, as the transfer left it.
  form_clear_slot(*p.f4684_loss);
  const float f4684 = tax_amt(*p.f4684_gain);
  if (f4684 != 0) t.any = true;
  t.gain = t.gain + f4684;
  for (const AmountSlot* const* s = p.losses; *s != nullptr; ++s) t.loss = t.loss + tax_amt(**s);
  for (const AmountSlot* const* s = p.gains; *s != nullptr; ++s) t.gain = t.gain + tax_amt(**s);
  return t;
}

// Part IV, the tax at the 28% maximum capital gains rate (lines 21 to 29), with a long-term gain
// and a net gain only.
void max_rate_tax(SchPartD& d, const ReturnBlock& rb, float l18, float l19) {
  float l21 = 0, l22 = 0, l23 = 0, l24 = 0, l25 = 0, l26 = 0, l27 = 0, l28 = 0, l29 = 0;
  if (l18 > 0 && l19 > 0) {
    // The threshold and line 24 are the ends of the 28% and 15% brackets; the later marked
    // status box wins, and a return with no status marked takes the single figures.
    const TaxBrackets& lim = tax_brackets(tax_read_status(rb, sch_box_marked));
    l24 = lim.top15;
    const float taxable = tax_amt(rb.f1040_l37);
    if (taxable > lim.top28) {
      l21 = taxable;
      l22 = smaller(l18, l19);
      l23 = l21 - l22;
      l25 = l23 > l24 ? l23 : l24;
      l26 = l21 - l25;
      l27 = static_cast<float>(sch_income_tax(l25));
      l28 = static_cast<float>(l26 * TAX_RATE_28);
      l29 = l27 + l28;
    }
  }
  util_set_figure(d.sd_l21, l21);
  put_or_empty(d.sd_l22, l22);
  put_or_empty(d.sd_l23, l23);
  util_set_figure(d.sd_l24, l24);
  util_set_figure(d.sd_l25, l25);
  put_or_empty(d.sd_l26, l26);
  put_or_empty(d.sd_l27, l27);
  put_or_empty(d.sd_l28, l28);
  util_set_figure(d.sd_l29, l29);
}

// Part V, the capital loss carryovers to 1993 (lines 30 to 45). 1 when a carryover is not 0.
bool carryovers(SchPartD& d, const ReturnBlock& rb, float l8, float l18, float l20) {
  const float l30 = tax_amt(rb.f1040_l35);
  const float l31 = l20;
  const float l32 = tax_not_below_zero(l30 + l31);
  const float l33 = smaller(l31, l32);
  const float l34 = l8 < 0 ? -l8 : 0.0f;
  const float l35 = l18 > 0 ? l18 : 0.0f;
  const float l37 = l35 + l33;
  const float l38 = tax_not_below_zero(l34 - l37);
  const float l39 = l18 < 0 ? -l18 : 0.0f;
  const float l40 = l8 > 0 ? l8 : 0.0f;
  const float l43 = tax_not_below_zero(l33 - l34);
  const float l44 = l40 + l43;
  const float l45 = tax_not_below_zero(l39 - l44);
  util_set_figure(d.sd_l30, l30);
  util_set_figure(d.sd_l31, l31);
  util_set_figure(d.sd_l32, l32);
  util_set_figure(d.sd_l33, l33);
  util_set_figure(d.sd_l34, l34);
  util_set_figure(d.sd_l35, l35);
  util_set_figure(d.sd_l37, l37);
  util_set_figure(d.sd_l38, l38);
  util_set_figure(d.sd_l39, l39);
  util_set_figure(d.sd_l40, l40);
  util_set_figure(d.sd_l43, l43);
  util_set_figure(d.sd_l44, l44);
  util_set_figure(d.sd_l45, l45);
  return l38 != 0 || l45 != 0;
}

// Part VII, bartering: counts only with an amount on line 50 or 51. Line 52.
float bartering(SchPartD& d, const ReturnBlock& rb) {
  const float l49 = tax_amt(rb.f1040_l22);
  const float l50 = tax_amt(d.sd_l50);
  const float l51 = tax_amt(d.sd_l51);
  float l52 = 0;
  if (l50 > 0 || l51 > 0) {
    l52 = l49 + l50;
    l52 = l52 + l51;
  }
  util_set_figure(d.sd_l49, l49);
  util_set_figure(d.sd_l52, l52);
  return l52;
}

}  // namespace

void sch_compute_d() {
  SchPartD& d = sch_d_data;
  ReturnBlock& rb = form_return;
  form_set_text(rb.sch_d_flag, "0");

  // Line 46: a marked election box shows "X".
  if (sch_box_marked(d.sd_l46_box)) d.sd_l46_box[0] = 'X';

  const PartTotals part1 = part_totals({d.sd_l1a,
                                        d.sd_l1a_loss,
                                        d.sd_l1a_gain,
                                        d.sd_l1d,
                                        d.sd_l1d_loss,
                                        d.sd_l1d_gain,
                                        &d.sd_l1b,
                                        &d.sd_l1b_loss,
                                        &d.sd_l1b_gain,
                                        &d.sd_l1d_4684_loss,
                                        &d.sd_l1d_4684_gain,
                                        {&d.sd_l4_loss, &d.sd_l5_loss, &d.sd_l6},
                                        {&d.sd_l4_gain, &d.sd_l5_gain, &d.sd_l2, &d.sd_l3}});
  const PartTotals part2 =
      part_totals({d.sd_l9a,
                   d.sd_l9a_loss,
                   d.sd_l9a_gain,
                   d.sd_l9d,
                   d.sd_l9d_loss,
                   d.sd_l9d_gain,
                   &d.sd_l9b,
                   &d.sd_l9b_loss,
                   &d.sd_l9b_gain,
                   &d.sd_l9d_4684_loss,
                   &d.sd_l9d_4684_gain,
                   {&d.sd_l12_loss, &d.sd_l13_loss, &d.sd_l16},
                   {&d.sd_l10, &d.sd_l11, &d.sd_l12_gain, &d.sd_l13_gain, &d.sd_l14, &d.sd_l15}});
  const float l8 = part1.gain - part1.loss;
  const float l18 = part2.gain - part2.loss;

  // ---- Part III ----
  const float l19 = l8 + l18;
  float l20 = 0;
  if (l19 < 0) {
    const float limit = sch_box_marked(rb.filing_separate) ? 1500.0f : 3000.0f;
    const float loss = -l19;
    l20 = loss < limit ? loss : limit;
  }
  const float line13 = l19 >= 0 ? l19 : -l20;  // Form 1040 line 13

  max_rate_tax(d, rb, l18, l19);
  const bool carried = carryovers(d, rb, l8, l18, l20);
  const float l52 = bartering(d, rb);

  // Printed with any short-term figure, carryover, bartering amount or installment note, and
  // whenever it hands Form 1040 a long-term figure.
  if (part1.any || part1.loss != 0 || part1.gain != 0 || carried || l52 != 0 ||
      tax_amt(d.sd_l47) != 0 || part2.loss != 0 || part2.gain != 0)
    form_set_text(rb.sch_d_flag, "1");

  util_set_figure(d.sd_l1b, tax_amt(d.sd_l1b));
  util_set_figure(d.sd_l1b_loss, tax_amt(d.sd_l1b_loss));
  util_set_figure(d.sd_l1b_gain, tax_amt(d.sd_l1b_gain));
  util_set_figure(d.sd_l9b, tax_amt(d.sd_l9b));
  util_set_figure(d.sd_l9b_loss, tax_amt(d.sd_l9b_loss));
  util_set_figure(d.sd_l9b_gain, tax_amt(d.sd_l9b_gain));
  util_set_figure(d.sd_l1c, part1.price);
  util_set_figure(d.sd_l7_loss, part1.loss);
  util_set_figure(d.sd_l7_gain, part1.gain);
  util_set_figure(d.sd_l8, l8);
  util_set_figure(d.sd_l9c, part2.price);
  util_set_figure(d.sd_l17_loss, part2.loss);
  util_set_figure(d.sd_l17_gain, part2.gain);
  util_set_figure(d.sd_l18, l18);
  util_set_figure(d.sd_l19, l19);
  util_set_figure(d.sd_l20, l20);

  util_set_figure(rb.sch_d_net_gain, line13);
  form_copy_slot(rb.sch_d_l26, d.sd_l26);
  form_copy_slot(rb.sch_d_gain_28, d.sd_l26);
  form_copy_slot(rb.sch_d_long_gain, d.sd_l18);
}
