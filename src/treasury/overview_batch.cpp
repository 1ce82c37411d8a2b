#include "treasury/overview_batch.h"

#include <algorithm>

#include "platform/text/utf8.h"
#include "shell/layouts.h"
#include "shell/sql1.h"
#include "shell/stored_rows.h"
#include "shell/transliteration.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"
#include "treasury/amounts.h"
#include "treasury/carried_orders.h"
#include "treasury/order_file.h"
#include "treasury/order_forms.h"
#include "treasury/order_list_row.h"
#include "treasury/order_values.h"

namespace treasury {

std::string storedOrdersQuery(const std::vector<std::string>& ids) {
    return layouts::STRNALOZI + " WHERE t.ID IN (" + shell::quotedValues(ids) + ")";
}

void overviewRow(const ui::TextTable& stored, std::size_t row, int sequence, const std::string& payerTaxNumber,
                 TreasuryOrderRow& r) {
    using V = RowValue;
    std::string latin;
    const auto set = [&](V value, int column, std::size_t width) {
        latin.clear();
        shell::KONVLAT(orderValue(stored, row, column), latin);
        latin.resize(utf8::cutBytes(latin, width).size());
        r.set(value, latin);
    };
    r.set(V::sequence, shell::DODAJ0(std::to_string(sequence), 6));
    set(V::debitAccount, order::DEBITACCOUNT, 15);
    set(V::debitSubAccount, order::DEBITSUBACCOUNT, 15);
    set(V::expenditureKonto, order::EXPENDITUREKONTO, 6);
    set(V::debitProgramme, order::DEBITPROGRAMME, 2);
    set(V::purpose, order::PURPOSE, 70);
    r.amount = parseCents(orderValue(stored, row, order::AMOUNT)).value_or(maxFileCents + 1);
    set(V::recipientAccount, order::RECIPIENTACCOUNT, 18);
    set(V::recipientName, order::RECIPIENTNAME, 70);
    set(V::recipientSubAccount, order::RECIPIENTSUBACCOUNT, 15);
    set(V::revenueKonto, order::REVENUEKONTO, 6);
    set(V::recipientProgramme, order::RECIPIENTPROGRAMME, 2);
    set(V::reference, order::REFERENCE, 24);
    set(V::form, order::FORM, 2);
    set(V::method, order::METHOD, 1);
    // A cash payment names the person paid: the reference holds the recipient's EMBG.
    const OrderForm* form = findOrderForm(r[V::form]);
    const bool cash = form && form->cash();
    r.set(V::taxNumber, utf8::fitBytes(cash ? r[V::reference] : std::string_view(payerTaxNumber), 13));
    r.set(V::closing, utf8::fitBytes(orderValue(stored, row, order::DUE), 8));
}

namespace {

// The batch that only says why there is none.
OverviewBatch refused(outcome::Failure why) {
    OverviewBatch batch;
    batch.failure = std::move(why);
    return batch;
}

// Whether the shown row equals the stored row as the list would show it; each
// stored value is shaped on its own, so the stored orders need no shaped copy.
bool sameRow(const ui::TextTable& shown, std::size_t shownRow, const ui::TextTable& stored, std::size_t storedRow,
             std::size_t amountWidth, std::string& scratch) {
    for (int c = 1; c <= order::COLUMNS; ++c) {
        scratch.clear();
        appendShownValue(c, orderValue(stored, storedRow, c), amountWidth, scratch);
        if (orderValue(shown, shownRow, c) != scratch) return false;
    }
    return true;
}

// How many orders a refusal names before it only counts the rest.
constexpr std::size_t NAMEDORDERS = 10;

// The batch of the selected lines, from their stored orders handed over one
// at a time and in any order; each becomes its file row at once.
class BatchBuilder {
public:
    BatchBuilder(const ui::TextTable& shown, const std::vector<int>& lines, const registers::CurrentPayer& payer)
        : shown_(shown), lines_(shown, lines, order::ID - 1), payer_(payer), kind_(treasuryKind(payer)),
          // In the width of the list's amounts, so that only a changed amount differs.
          amountWidth_(lines.empty() ? LISTAMOUNTWIDTH : orderValue(shown, lines_.row(0), order::AMOUNT).size()),
          take_([this](const ui::TextTable& stored, std::size_t row, std::size_t p) { return take(stored, row, p); }) {
        batch_.input.AGFAJL.resize(lines.size());
    }
    BatchBuilder(const BatchBuilder&) = delete;  // its row handler holds `this`
    BatchBuilder& operator=(const BatchBuilder&) = delete;

    const shell::StoredLines& lines() const { return lines_; }
    void add(const ui::TextTable& stored, std::size_t row) { lines_.add(stored, row, take_); }

    // The batch, or the refusal for the first line whose order is missing or changed.
    OverviewBatch finish(const std::string& submissionDate, const std::string& processingDate) {
        if (const auto notShown = lines_.firstNotShown())
            return refused(outcome::Failure((notShown->changed ? vocab::CPORNALOGIZMENET : vocab::CPORNALOGNEPOSTOI) +
                                            orderLabel(shown_, lines_.row(notShown->position))));
        if (!otherTreasury_.empty()) return refused(outcome::Failure(otherTreasuryRefusal()));
        batch_.ids.reserve(lines_.size());
        for (std::size_t p = 0; p < lines_.size(); ++p) batch_.ids.emplace_back(lines_.id(p));
        TreasuryFileInput& input = batch_.input;
        input.DDATANAPODNESUVANJE = submissionDate;
        input.DDATANAOBRABOTKA = processingDate;
        input.LODBITOCI = true;
        if (!input.AGFAJL.empty()) input.CSMETKAZADOLZUVA = utf8::fitBytes(input.AGFAJL.back()[RowValue::debitAccount], 15);
        input.payer = payer_;
        return std::move(batch_);
    }

private:
    // The orders of the other treasury's forms, named in grid order.
    std::string otherTreasuryRefusal() {
        std::sort(otherTreasury_.begin(), otherTreasury_.end());
        std::string message = vocab::CPORNALOZIDRUGTREZOR;
        const std::size_t named = std::min(otherTreasury_.size(), NAMEDORDERS);
        for (std::size_t i = 0; i < named; ++i)
            message += (i ? ", " : "") + orderLabel(shown_, lines_.row(otherTreasury_[i]));
        if (otherTreasury_.size() > named)
            message += " " + vocab::CPORIUSTE + std::to_string(otherTreasury_.size() - named);
        return message;
    }

    bool take(const ui::TextTable& stored, std::size_t row, std::size_t p) {
        const std::size_t shownRow = lines_.row(p);
        if (!sameRow(shown_, shownRow, stored, row, amountWidth_, scratch_)) return false;
        overviewRow(stored, row, static_cast<int>(p) + 1, payer_.MDANOCENBROJ, row_);
        // A payer moved to the other treasury keeps its orders of the first one's
        // forms: the file of its new treasury would pay them from the wrong one.
        const std::optional<TreasuryKind> treasury = formTreasury(row_[RowValue::form]);
        if (kind_ && treasury && treasury != kind_) otherTreasury_.push_back(p);
        // Only a row whose amount the file refuses is ever named (treasury::refusal):
        // the others keep no label, which would weigh a large batch down.
        row_.set(RowValue::label, fileHolds(row_.amount) ? std::string() : orderLabel(shown_, shownRow));
        batch_.input.AGFAJL[p] = TreasuryOrderRow(row_);  // a copy at its own size, not at the scratch row's room
        return true;
    }

    const ui::TextTable& shown_;
    shell::StoredLines lines_;
    const registers::CurrentPayer& payer_;
    std::optional<TreasuryKind> kind_;  // nothing for a kind of neither treasury, which the writer refuses
    std::vector<std::size_t> otherTreasury_;  // positions of orders of the other treasury's forms
    std::size_t amountWidth_;
    shell::StoredLines::Take take_;
    std::string scratch_;
    TreasuryOrderRow row_;  // the row being made, its room kept from order to order
    OverviewBatch batch_;
};

}  // namespace

OverviewBatch overviewBatch(const ui::TextTable& shown, const std::vector<int>& lines, const ui::TextTable& stored,
                            const registers::CurrentPayer& payer, const std::string& submissionDate,
                            const std::string& processingDate) {
    if (auto tooMany = batchSizeRefusal(lines.size())) return refused(outcome::Failure(std::move(*tooMany)));
    BatchBuilder builder(shown, lines, payer);
    for (std::size_t s = 0; s < stored.rows(); ++s) builder.add(stored, s);
    return builder.finish(submissionDate, processingDate);
}

OverviewBatch storedOverviewBatch(sqlite3* db, const ui::TextTable& shown, const std::vector<int>& lines,
                                  const registers::CurrentPayer& payer, const std::string& submissionDate,
                                  const std::string& processingDate) {
    if (auto tooMany = batchSizeRefusal(lines.size())) return refused(outcome::Failure(std::move(*tooMany)));
    BatchBuilder builder(shown, lines, payer);
    // A value the file cannot carry refuses the batch before any order that changed.
    outcome::Failure unreadable;
    const outcome::Failure read =
        shell::readStoredLines(db, builder.lines(), storedOrdersQuery, [&](const ui::TextTable& stored) {
            if (!unreadable.failed()) unreadable = unreadableOrderValue(stored);
            if (!unreadable.failed()) builder.add(stored, 0);
        });
    if (read.failed()) return refused(read);
    if (unreadable.failed()) return refused(std::move(unreadable));
    return builder.finish(submissionDate, processingDate);
}

shell::RowChange submissionChange(const std::vector<std::string>& ids, const std::string& submissionDate) {
    shell::RowChange change{.statement = "UPDATE Nalozi SET DatumNaPodnesuvanje = ?2 WHERE ID = ?1",
                            .rows = ui::TextTable(1),
                            .fixed = {submissionDate}};
    change.rows.reserve(ids.size());
    for (const std::string& id : ids) change.rows.appendRow({std::string_view(id)});
    return change;
}

}  // namespace treasury
