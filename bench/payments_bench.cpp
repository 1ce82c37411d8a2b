// kasavel-payments-bench: the revenue-office XML file of 100,000 items (or of
// the counts given) and the treasury orders of 10,000 paid items, each beside a
// baseline of the same run.
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "payments/item_row.h"
#include "payments/paid_orders.h"
#include "payments/revenue_xml.h"
#include "platform/desktop/files.h"
#include "shell/sql1.h"
#include "shell/statement.h"
#include "support/recording_interaction.h"
#include "treasury/nalozi_table.h"
#include "treasury/order_file.h"
#include "support/temp_folder.h"
#include "memory.h"
#include "people.h"
#include "setup_step.h"
#include "synced_write.h"
#include "timing.h"

namespace {

using bench::best, bench::runs;

// xmlItems is used only when no counts are given on the command line. orderItems is the number of
// item rows paidOrders is built from.
constexpr int xmlItems = 100000, orderItems = 10000;

// Widens the name and baseline columns to 40 and 34 so that the longer labels of this bench line
// up.
void report(const char* what, double ms, const char* baseline, double baseMs) {
    bench::report(what, ms, baseline, baseMs, {.what = 40, .baseline = 34});
}

// ru_maxrss is the process's peak since it started, in kB on Linux, and it cannot be reset, unlike
// the VmHWM peak of memory.h.
long peakResidentKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Item rows as the lists show them: some 5,000 recipients spread over the
// rows, varied amounts, decisions and notes.
ui::TextTable items(int count) {
    ui::TextTable rows(payments::item::COLUMNS);
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        // One recipient number r drives the name, EMBG, municipality, account and both ID columns,
        // so every row of the same recipient carries the same details.
        const int r = static_cast<int>(bench::mixed(static_cast<std::uint64_t>(i)) % 5000);
        const bench::Person who = bench::person(r);
        // For gross 1000: tax 100, net 900, and VAT 200 only when i is a multiple of 5.
        const long long gross = bench::amount(i), tax = gross / 10, vat = i % 5 ? 0 : gross / 5;
        char embg[16], account[16], municipality[4];
        // With r below 5,000, the text is 13 digits and fits the 16-byte buffer.
        std::snprintf(embg, sizeof embg, "%02d%02d9%02d45%04d", r % 28 + 1, r % 12 + 1, 50 + r % 50, r);
        // 7919 * 4999 = 39,587,081 fits the 11 digits, so the account is 15 characters and fills
        // the buffer exactly with its terminator.
        std::snprintf(account, sizeof account, "2100%011d", 7919 * r);
        std::snprintf(municipality, sizeof municipality, "%03d", r % 80 + 1);
        // Cells must follow payments::item::COLUMNS. Odd rows get a reference and date, and even
        // rows an empty date mask. A note goes on every third row, and on every thirtieth row it
        // gains a line break and the place.
        rows.appendRow(std::vector<std::string>{
            std::to_string(i), "05.11.2026", "01.11.2026", "30.11.2026", "788014101263814", "Авторски хонорар", "29",
            "Книжевно дело", "050", "Вирман", "1", who.firstName, who.surname, embg, municipality, account,
            payments::shownAmount(i % 4 ? 0 : 500), payments::shownAmount(gross), payments::shownAmount(0),
            payments::shownAmount(tax), payments::shownAmount(gross - tax), payments::shownAmount(vat),
            i % 2 ? "08-" + std::to_string(i % 3000) + "/" + std::to_string(i % 7 + 1) : "",
            i % 2 ? "15.10.2026" : "  .  .    ", i % 3 ? "" : bench::note(i) + (i % 10 ? "" : "\r\n" + who.place),
            "1", std::to_string(r), "29", "50", "1", "1", std::to_string(r), "722319", i % 2 ? "AB" : "",
            i % 3 ? "123" : "", i % 3 ? "45678" : ""});
    }
    return rows;
}

// The XML of `count` items written through the file writer to a new file,
// beside its own bytes, read back, written, synced and renamed; and the
// memory the writing took above the rows.
void xmlFigures(const payments::XmlExport& header, int count, const std::filesystem::path& folder) {
    // The rows are built before the memory reading, so rowsMb includes them and xmlMb counts only
    // the writing.
    const ui::TextTable many = items(count);
    const std::filesystem::path path = folder / "f.xml";
    const auto removeFile = [&] { std::filesystem::remove(path); };
    const auto written = [&] {
        desktop::FileWriter file(path.string());
        // A piece the file did not take is what the commit says.
        (void)payments::writeRevenueOfficeXml(header, many, [&file](std::string_view piece) { return file.write(piece); });
        bench::sayFailed(file.commit());
    };
    ::malloc_trim(0);
    const double rowsMb = bench::residentMb();
    // Writing to clear_refs restarts VmHWM from what is resident now. The write just after it is
    // therefore measured alone, outside best's runs.
    bench::resetPeak();
    written();
    const double xmlMb = bench::peakMb() - rowsMb;
    // removeFile is best's second step, so each timed write makes a new file.
    const double xml = best(written, removeFile);
    std::string bytes;
    {
        // The file is read back whole so that the baseline writes exactly the bytes the writer
        // produced.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const double plain = best([&] { bench::writeSynced(path, bytes); }, removeFile);
    // Of that, the making of the bytes alone, beside one copy of them.
    const double made =
        best([&] { (void)payments::writeRevenueOfficeXml(header, many, [](std::string_view) { return true; }); });
    // The copy is allocated before timing, so memcpy times only the copying.
    std::string copy(bytes.size(), '\0');
    const double copied = best([&] { std::memcpy(copy.data(), bytes.data(), bytes.size()); });
    char what[64];
    std::snprintf(what, sizeof what, "XML of %d items: written", count);
    report(what, xml, "its bytes written, synced, renamed", plain);
    std::printf("  (of that, the bytes made alone %.1f ms; one copy of them takes %.1f ms)\n", made, copied);
    std::printf("  XML file %.1f MB, rows as text %.1f MB; %.1f MB of memory above the rows to write it\n",
                static_cast<double>(bytes.size()) / 1e6, static_cast<double>(many.textBytes()) / 1e6, xmlMb);
}

}  // namespace

// Arguments: the item counts of the XML figures (100000 when none are given).
int main(int argc, char** argv) {
    testing_support::RecordingInteraction seam;  // database errors are recorded, not shown
    const testing_support::TempFolder scratch;
    const std::filesystem::path& folder = scratch.path();

    std::printf("payments, best of %d runs\n", runs);
    const payments::XmlExport header{.taxNumber = "4030990123456", .payerName = "ООУ Браќа Миладиновци",
                                     .payerAccount = "788014101263814", .email = "skola@example.mk",
                                     .periodFrom = "01.11.2026", .periodTo = "30.11.2026", .paymentDate = "05.12.2026"};
    if (argc < 2) xmlFigures(header, xmlItems, folder);
    // Each argument is one XML figure. atoi gives 0 for text that is not a number.
    for (int i = 1; i < argc; ++i) xmlFigures(header, std::atoi(argv[i]), folder);
    // The peak cannot be reset, so the orders' share is the rise above this value. If the XML
    // figures already peaked higher, that rise is 0.
    const long peakBeforeOrders = peakResidentKb();

    const ui::TextTable paid = items(orderItems);
    payments::PaidOrdersInput input{.payerId = "3", .accountId = "1", .accountNumber = "788014101263814",
                                    .kontoCode = "423110", .submissionDate = "20261210",
                                    .processingDate = "20261211", .dueDate = "20261215", .folio = "UJP 2026/11",
                                    .treasuryAccountRM = "100000000063095", .treasuryAccountFZOM = "100000000063192",
                                    .taxAccount1 = "840", .taxAccount2 = "01242"};
    input.payer.MDANOCENBROJ = "4030990123456";
    input.payer.MKRATENKAINSTITUCIJA = "OBM";
    input.payer.MVIDNATREZOR = "TRZ";
    input.payer.MPROGRAMAZADOLZUVA = "11";
    payments::PaidOrders orders;
    const double rowsBuilt = best([&] { orders = payments::paidOrders(input, paid); });

    sqlite3* db = nullptr;
    // The database is a file in the temporary folder, so commits go to disk.
    sqlite3_open((folder / "Kasavel.db").c_str(), &db);
    bench::must(shell::MISCSQL1(db, treasury::naloziCreate()));
    // Emptying the table as best's second step makes each run insert into an empty table.
    const auto empty = [&] { bench::must(shell::MISCSQL1(db, "DELETE FROM Nalozi")); };
    const double stored = best(
        [&] {
            shell::Transaction t(db);
            // The insert is prepared once, and t.run binds row r of the orders for each step.
            shell::Statement insert(db, payments::naloziInsert);
            for (std::size_t r = 0; r < orders.orders.rows(); ++r) bench::must(t.run(insert, orders.orders, r));
            bench::must(t.commit());
        },
        empty);
    // The baseline: the first order's statement written out as text, run as often.
    std::string fixed = "INSERT INTO Nalozi (DatumNaPodnesuvanje, DatumNaDospeanost, SmetkaZadolzuva, "
                        "PodsmetkaZadolzuva, KontoZadolzuva, ProgramaZadolzuva, CelNaDoznaka, TrezorskaKancelarija, "
                        "Iznos, SmetkaPrimac, NazivPrimac, PodsmetkaPrimac, KontoPrimac, ProgramaPrimac, "
                        "PovikuvanjeNaBroj, Obrazec, Nacin, DanocenBroj, IsplakjaciID, IsplakjaciZiroSmetkiID, "
                        "KontaIsplakjaciID, PrimaciID, PrimaciZiroSmetkiID, KontaPrimaciID) VALUES (";
    // The column list names 24 columns, so orders.orders must have that many, in that order. Row 0
    // must also exist.
    for (std::size_t c = 0; c < orders.orders.columns(); ++c)
        fixed += (c ? ", " : "") + shell::C2SQL(orders.orders.cell(0, c));
    fixed += ")";
    const double storedFixed = best(
        [&] {
            shell::Transaction t(db);
            // The identical text is run once per order row, parsed anew each time.
            for (std::size_t i = 0; i < orders.orders.rows(); ++i) bench::must(t.run(fixed));
            bench::must(t.commit());
        },
        empty);
    std::string file;
    const double filed = best([&] { file = treasury::orderFile(orders.file, treasury::TreasuryKind::TRZ, treasury::Mode::N, '1'); });
    report("orders of 10,000: stored", stored, "one fixed statement x 20,000", storedFixed);
    // The total adds three separate best times, so it is the sum of each part's fastest run rather
    // than one run's time.
    report("orders of 10,000: built, stored, filed", rowsBuilt + stored + filed, "one fixed statement x 20,000",
           storedFixed);
    std::printf("  treasury file %.1f MB, 20,000 statements\n", static_cast<double>(file.size()) / 1e6);
    // Both peaks are in kB, divided by 1024 for MB.
    std::printf("  peak memory grew %.1f MB for the orders; peak of the run %.1f MB\n",
                static_cast<double>(peakResidentKb() - peakBeforeOrders) / 1024.0,
                static_cast<double>(peakResidentKb()) / 1024.0);

    sqlite3_close(db);
}
