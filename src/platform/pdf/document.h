#pragma once
// One libharu document with its error capture: the writers of this folder
// build on it. libharu reports a failure through a handler and then returns an
// error code or a null handle; the first failure is kept for the message.
#include <hpdf.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/pdf/error.h"

namespace pdf {

constexpr double pointsPerMm = 72.0 / 25.4;

class Document {
public:
    // Streams compressed. Without a document (get() null) when libharu cannot
    // start, failure() saying so.
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    HPDF_Doc get() const { return doc_; }
    const std::string& failure() const { return failure_; }
    // Throws Error with the first failure libharu reported, if any (or that
    // it could not start).
    void check() const;
    // The saved document's bytes; throws Error after any failure.
    std::string bytes();
    // Hands the saved document's bytes to `out` a piece at a time (a file
    // writer that checks every write); false when `out` stopped taking them.
    // Throws Error after any failure of libharu.
    bool save(const std::function<bool(std::string_view bytes)>& out);

private:
    static void onError(HPDF_STATUS error, HPDF_STATUS detail, void* data);
    std::string failure_;
    HPDF_Doc doc_ = nullptr;
};

}  // namespace pdf
