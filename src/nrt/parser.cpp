/*
 * Turns XML events into a record and gives it to a handler. It keeps the path of the open elements
 * and passes those inside the root to a RecordBuilder, by path below the root: attributes when an
 * element starts, text when it ends. startDocument has to come before the first element, and
 * endDocument delivers the record.
 */
#include "vexa/nrt/parser.h"

#include "nrt/record_builder.h"
#include "vexa/util/check.h"

#include <optional>
#include <utility>

namespace vexa {
namespace {

class NonRealTimeMetadataParser : public XMLContentHandler {
public:
    explicit NonRealTimeMetadataParser(std::shared_ptr<NonRealTimeMetadataHandler> handler)
        : handler_(std::move(handler)) {}

    // Elements that an abandoned document left open would hide all those of the next.
    void startDocument() override {
        builder_.emplace();
        path_.clear();
        parentLengths_.clear();
    }

    // Without a startDocument the handler gets a default record.
    void endDocument() override { handler_->handle(builder_ ? builder_->record() : NonRealTimeMetadata()); }

    void startElement(const std::string&, const std::string& localName, const std::string&,
                      const XMLAttributes& attributes) override {
        RecordBuilder& builder = util::present(builder_, "has started");
        // The old length lets endElement cut the path back: opening Title inside the root stores
        // 16, and closing it leaves "/NonRealTimeMeta" again.
        parentLengths_.push_back(path_.size());
        path_ += '/' + localName;
        if (path_.starts_with(root))
            builder.startElement(pathBelowRoot(), attributes);
        // Text counts only from the latest tag, so what a parent holds before a child is dropped.
        clearText();
    }

    void endElement(const std::string&, const std::string& localName, const std::string&) override {
        util::check(!parentLengths_.empty() && std::string_view(path_).substr(parentLengths_.back() + 1) == localName,
                    "valid endElement");
        // An open element implies a builder, since startElement demands one; so `builder_` needs
        // no test here.
        if (path_.starts_with(root))
            builder_->endElement(pathBelowRoot(), text_);
        clearText();
        path_.resize(parentLengths_.back());
        parentLengths_.pop_back();
    }

    // A reader may split a text anywhere, so white space counts once more text follows it.
    void characters(const std::string& text) override {
        // White space before the first text is dropped, and so is what still waits at the end: the
        // pieces "a", " ", "b", " " give "a b".
        if (text.find_first_not_of(" \t\n\r") != text.npos)
            text_ += std::exchange(trailingSpace_, {}) + text;
        else if (!text_.empty())
            trailingSpace_ += text;
    }

    void startPrefixMapping(const std::string&, const std::string&) override {}
    void endPrefixMapping(const std::string&) override {}
    void ignorableWhitespace(const std::string&) override {}
    void processingInstruction(const std::string&, const std::string&) override {}
    void skippedEntity(const std::string&) override {}

private:
    static constexpr std::string_view root = "/NonRealTimeMeta";

    std::string_view pathBelowRoot() const { return std::string_view(path_).substr(root.size()); }

    void clearText() {
        text_.clear();
        trailingSpace_.clear();
    }

    std::shared_ptr<NonRealTimeMetadataHandler> handler_;
    std::optional<RecordBuilder> builder_;
    std::string path_;                       ///< The local names of the open elements, each after a "/".
    std::vector<std::size_t> parentLengths_; ///< The length of `path_` before each of them.
    std::string text_;
    std::string trailingSpace_;
};

} // namespace

std::shared_ptr<XMLContentHandler>
createNonRealTimeMetadataParser(std::shared_ptr<NonRealTimeMetadataHandler> handler) {
    util::checkPresent(handler, "handler is present");
    return std::make_shared<NonRealTimeMetadataParser>(std::move(handler));
}

} // namespace vexa
