#include "payments/gross_net.h"

#include <limits>

namespace payments {

namespace {

constexpr std::string_view DEDUCTIONS = "txtTransakciiIznosOdbitoci";
constexpr std::string_view TAX = "txtTransakciiIznosDanok";
constexpr std::string_view NET = "txtTransakciiIznosNeto";
constexpr std::string_view GROSS = "txtTransakciiIznosBruto";
constexpr std::string_view VAT = "txtTransakciiIznosDDV";

// The calculations run in 128 bits: with an amount of 64 bits and a
// percentage of 32 (another program's table may hold any), every product
// below stays under 2^122.
using Wide = __int128;

// numerator / denominator rounded to a whole number, halves away from zero.
Wide rounded(Wide numerator, Wide denominator) {
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    if (2 * (remainder < 0 ? -remainder : remainder) >= denominator) quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

// A result as a box value: one beyond 64 bits fits no box either way.
std::int64_t boxValue(Wide v) {
    constexpr Wide high = std::numeric_limits<std::int64_t>::max(), low = std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v > high ? high : v < low ? low : v);
}

// The deductions of a gross: a gross far beyond any box is taken at 2^90,
// which keeps the product within 128 bits and the deductions beyond their box
// (or 0 for a percentage of 0), as they are.
Wide deductionsOf(Wide gross, std::int32_t percent) {
    constexpr Wide far = Wide(1) << 90;
    return rounded((gross > far ? far : gross < -far ? -far : gross) * percent, 100);
}

// The tax of a net when the net is grossed up at a tax share of
// `ratePercent` × (100 − P) / 100 percent of the gross, q below:
// N × q / (100 − q), written over the common denominator 100.
Wide taxOfNet(Wide net, Wide ratePercent, Wide taxedShare) {
    const Wide q100 = ratePercent * taxedShare;  // q × 100
    const Wide denominator = 10'000 - q100;
    return denominator == 0 ? 0 : rounded(net * q100, denominator);
}

// The progressive net-to-gross tax. With s = (100 − P) / 100 the net threshold
// is 81000 × s and the tax up to it 9000 × s, both whole for a whole P; above
// it the excess net is grossed up at 18 % of the taxed share.
// For P > 0 the rule jumps at the threshold: at the threshold the lower rule
// gives less than 9000 × s (with P 35, 3660 on 52650), one denar above it the
// tax is 9000 × s and more (5850). The tax law sets the two rules so; the
// calculation keeps them as they are and does not smooth the step.
Wide progressiveTax(Wide net, Wide taxedShare) {
    const Wide threshold = 810 * taxedShare;
    if (net <= threshold) return taxOfNet(net, 10, taxedShare);
    const Wide upper = 18 * taxedShare;  // s × 18 × 100
    return 90 * taxedShare + rounded((net - threshold) * upper, 10'000 - upper);
}

BoxValues withVat(BoxValues values, Wide gross, const TaxRates& rates) {
    values[3] = {VAT, rates.vatLiable ? boxValue(rounded(gross * 18, 100)) : 0};
    return values;
}

}  // namespace

BoxValues grossToNet(std::int64_t gross, const TaxRates& rates) {
    const Wide deductions = deductionsOf(gross, rates.deductionPercent);
    // Every revenue type, progressive or not, is taxed at 10 % of its taxed base
    // in this direction; the deductions lower only that base, not the net.
    const Wide tax = rates.taxWithheld ? rounded((gross - deductions) * 10, 100) : 0;
    return withVat({{{DEDUCTIONS, boxValue(deductions)}, {TAX, boxValue(tax)}, {NET, boxValue(gross - tax)}, {}}},
                   gross, rates);
}

BoxValues netToGross(std::int64_t net, const TaxRates& rates) {
    const Wide taxedShare = 100 - Wide(rates.deductionPercent);  // s × 100
    Wide tax = 0;
    if (rates.taxWithheld)
        tax = rates.progressive ? progressiveTax(net, taxedShare) : taxOfNet(net, 15, taxedShare);
    const Wide gross = net + tax;
    const Wide deductions = deductionsOf(gross, rates.deductionPercent);
    return withVat({{{DEDUCTIONS, boxValue(deductions)}, {TAX, boxValue(tax)}, {GROSS, boxValue(gross)}, {}}}, gross,
                   rates);
}

std::optional<std::string_view> firstTooWide(const BoxValues& values) {
    for (const BoxValue& v : values)
        if (v.value < 0 || v.value > maxBoxAmount) return v.box;
    return std::nullopt;
}

std::array<BoxFill, 4> boxFills(const BoxValues& values) {
    const bool fits = !firstTooWide(values);
    std::array<BoxFill, 4> fills;
    for (std::size_t i = 0; i < values.size(); ++i)
        fills[i] = {values[i].box, fits ? std::optional(values[i].value) : std::nullopt};
    return fills;
}

}  // namespace payments
