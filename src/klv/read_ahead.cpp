#include "klv/read_ahead.h"

#include "vexa/klv/fill_item.h"
#include "vexa/klv/input_stream.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <streambuf>

namespace vexa {
namespace {

/// Holds dozens of small elements.
constexpr std::streamsize blockSize = std::streamsize{1} << 17;
/// The rest of a value of at least this size goes from the file to its destination directly, as from a file stream.
constexpr std::streamsize directSize = std::streamsize{1} << 13;
constexpr std::streamsize pageSize = 4096;

const std::streampos failedSeek(noPosition);

} // namespace

/// A window on the file that ends where the file stands.
class ReadAhead::Block : public HeldBytes {
public:
    Block(std::streambuf& file, std::streamoff position)
        : storage_(std::make_unique<char[]>(blockSize + pageSize)), file_(file), end_(position) {
        void* start = storage_.get();
        auto space = static_cast<std::size_t>(blockSize + pageSize);
        bytes_ = static_cast<char*>(std::align(pageSize, blockSize, start, space));
        drop();
    }

    /// Moves the file to the next byte to be read, if it has been read already; false when that fails.
    bool settle() {
        if (held() == 0)
            return true;
        const std::streamoff next = position();
        drop();
        end_ = file_.pubseekpos(next, std::ios_base::in);
        return end_ == next;
    }

protected:
    int_type underflow() override {
        if (held() == 0)
            fill();
        return held() == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

    std::streamsize xsgetn(char* target, std::streamsize count) override {
        std::streamsize done = take(target, count);
        if (count - done >= directSize) {
            drop(); // the window no longer ends where the file stands
            const std::streamsize read = file_.sgetn(target + done, count - done);
            end_ += read;
            return done + read;
        }
        while (done < count && underflow() != traits_type::eof())
            done += take(target + done, count - done);
        return done;
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override {
        if (way == std::ios_base::cur)
            return seekpos(position() + offset, which);
        if (way == std::ios_base::beg)
            return seekpos(offset, which);
        drop();
        return track(file_.pubseekoff(offset, way, which));
    }

    pos_type seekpos(pos_type target, std::ios_base::openmode which) override {
        const std::streamoff offset = target;
        const std::streamoff first = end_ - (egptr() - eback());
        if (offset >= first && offset <= end_) {
            setg(eback(), eback() + (offset - first), egptr());
            return target;
        }
        drop();
        return track(file_.pubseekpos(target, which));
    }

private:
    std::streamsize held() const { return egptr() - gptr(); }
    std::streamoff position() const { return end_ - held(); }
    void drop() { setg(bytes_, bytes_, bytes_); }

    /// Reads up to the end of the block. Bytes keep their place within a page, which suits the copy from the page
    /// cache best, and after the first read each one is a whole number of pages.
    void fill() {
        char* const start = bytes_ + end_ % pageSize;
        const std::streamsize read = file_.sgetn(start, bytes_ + blockSize - start);
        end_ += read;
        setg(start, start, start + read);
    }

    /// Copies what is held, up to `count` bytes.
    std::streamsize take(char* target, std::streamsize count) {
        const std::streamsize size = std::min(count, held());
        std::copy_n(gptr(), size, target);
        setg(eback(), gptr() + size, egptr());
        return size;
    }

    /// Where the file stands after a seek, which may have failed.
    pos_type track(pos_type result) {
        end_ = result != failedSeek ? std::streamoff(result) : std::streamoff(file_.pubseekoff(0, std::ios_base::cur));
        return result;
    }

    std::unique_ptr<char[]> storage_;
    char* bytes_ = nullptr;
    std::streambuf& file_;
    std::streamoff end_;
};

ReadAhead::ReadAhead(std::istream& input) : input_(input) {
    if (!input.good() || input.exceptions() != std::ios_base::goodbit || !dynamic_cast<std::filebuf*>(input.rdbuf()))
        return;
    const std::streampos position = tellPosition(input);
    if (position == failedSeek)
        return;
    block_ = std::make_unique<Block>(*input.rdbuf(), position);
    ahead_ = std::make_unique<std::istream>(block_.get());
    ahead_->tie(input.tie());
    setFillItemKeyVersion(*ahead_, getFillItemKeyVersion(input));
}

HeldBytes* ReadAhead::heldBytes(std::istream& input) {
    return input.tie() ? nullptr : dynamic_cast<Block*>(input.rdbuf());
}

ReadAhead::~ReadAhead() {
    if (!ahead_)
        return;
    std::ios_base::iostate state = ahead_->rdstate();
    if (!block_->settle())
        state |= std::ios_base::badbit;
    setStreamState(input_, state);
}

} // namespace vexa
