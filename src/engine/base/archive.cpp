/*
 * Reads files from a folder or a zip archive through one interface, and packs files into a new zip
 * in memory. Archive::Open chooses the reader by what lies at the path, while FromBytes gives the
 * archive its own copy of the data to read from. A Zip indexes its entry names once, in the
 * constructor; List and Has need only that fixed index, but Read goes through the shared libzip
 * handle and takes a lock.
 */
#include "engine/base/archive.h"

#include <zip.h>

#include <algorithm>
#include <mutex>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/owned.h"

namespace Engine {
namespace {

// Ties libzip's error record to a scope, so that it is also released when an exception leaves the
// function.
struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
};

/// Takes over `source`, which may be null.
zip_t* OpenZip(zip_source_t* source, int flags, ZipError& error) {
    zip_t* zip = source ? zip_open_from_source(source, flags, &error) : nullptr;
    if (zip) return zip;
    // The archive owns the source only if the opening succeeds; on failure it is still the
    // caller's and has to be freed here. A null source is ignored.
    zip_source_free(source);
    throw Error("not a zip archive: {}", zip_error_strerror(&error));
}

class Folder final : public Archive {
public:
    explicit Folder(std::string root) : root(std::move(root)) {}

    std::vector<std::string> List() const override { return Files::List(root); }

    bool Has(const std::string& path) const override {
        // The path is tested before the disk is asked, so one that IsContained refuses is never
        // looked up.
        return Files::IsContained(path) && Files::IsFile(root + "/" + path);
    }

    std::string Read(const std::string& path) const override {
        if (!Has(path)) throw Error("there is no {} in the archive", path);
        return Files::Read(root + "/" + path);
    }

private:
    const std::string root;
};

class Zip final : public Archive {
public:
    /// Reads the file at `path`, or `content` when there is no path.
    Zip(const std::string& path, std::string content) : bytes(std::move(content)) {
        if (path.empty() && bytes.empty()) throw Error("not a zip archive: it is empty");
        ZipError error;
        zip.reset(OpenZip(path.empty()
                              ? zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error)
                              : zip_source_file_create(path.c_str(), 0, -1, &error),
                          ZIP_RDONLY, error));
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
            const char* name = zip_get_name(zip.get(), i, ZIP_FL_ENC_RAW);
            // A name that ends in a slash is a folder and is left out. Of two entries with the
            // same name, emplace keeps the first.
            if (name && !std::string_view(name).ends_with('/')) entries.emplace(name, i);
        }
    }

    std::vector<std::string> List() const override {
        std::vector<std::string> paths;
        for (const auto& entry : entries) paths.push_back(entry.first);
        return paths;
    }

    bool Has(const std::string& path) const override { return entries.contains(path); }

    std::string Read(const std::string& path) const override {
        const auto entry = entries.find(path);
        if (entry == entries.end()) throw Error("there is no {} in the archive", path);
        // Threads may share the archive, but a libzip handle serves one at a time. The lock is
        // declared before the file, so the file is closed before the lock is released.
        const std::lock_guard lock(mutex);
        const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(zip.get(), entry->second, 0));
        if (!file) throw Error("{} is damaged: {}", path, zip_strerror(zip.get()));
        // The size that the archive declares is not believed: memory is taken as bytes arrive.
        std::string content;
        char piece[64 * 1024];
        // A size of 0 ends the file and a negative one is an error, which must be caught before
        // the size is added to an unsigned length.
        while (const zip_int64_t size = zip_fread(file.get(), piece, sizeof piece)) {
            if (size < 0) throw Error("{} is damaged: {}", path, zip_file_strerror(file.get()));
            // Tested before the piece is appended, so the text never grows past the limit.
            if (content.size() + size > maxFileSize) throw Error("{} is too large", path);
            content.append(piece, size);
        }
        return content;
    }

private:
    // Must stay declared before `zip`: the buffer source reads this memory without copying it, so
    // the bytes have to be there first and go last.
    const std::string bytes;
    Owned<zip_t, zip_discard> zip;
    std::map<std::string, zip_uint64_t> entries;
    mutable std::mutex mutex;
};

}  // namespace

std::unique_ptr<Archive> Archive::Open(const std::string& zipOrFolder) {
    if (Files::IsFolder(zipOrFolder)) return std::make_unique<Folder>(zipOrFolder);
    if (!Files::IsFile(zipOrFolder)) throw Error("there is no such file or folder");
    return std::make_unique<Zip>(zipOrFolder, "");
}

std::unique_ptr<Archive> Archive::FromBytes(std::string zip) {
    return std::make_unique<Zip>("", std::move(zip));
}

std::string BuildZip(const std::map<std::string, std::string>& files) {
    // The library writes nothing for an archive without files; this is the record that ends one.
    if (files.empty()) return std::string("PK\5\6").append(18, '\0');

    ZipError error;
    const Owned<zip_source_t, zip_source_free> out(zip_source_buffer_create(nullptr, 0, 0, &error));
    // Opening the archive hands one reference to it, which zip_close drops. This second one stays
    // with `out`, so that the finished bytes can still be read.
    if (out) zip_source_keep(out.get());
    Owned<zip_t, zip_discard> zip(OpenZip(out.get(), ZIP_TRUNCATE, error));
    for (const auto& [path, bytes] : files) {
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when the entry was added.
            zip_source_free(source);
            throw Error("cannot pack {}: {}", path, zip_strerror(zip.get()));
        }
        // A DOS date holds the day in the low five bits, the month in the next four and the years
        // since 1980 above them: month 1 and day 1 give 33. A fixed stamp keeps the clock out of
        // the result.
        constexpr zip_uint16_t firstDayOf1980 = 1 << 5 | 1;
        zip_file_set_dostime(zip.get(), index, 0, firstDayOf1980, 0);
    }
    // The entries are read and written only here, so the buffers in `files` must stay unchanged
    // until this call.
    if (zip_close(zip.get()) != 0) throw Error("cannot pack: {}", zip_strerror(zip.get()));
    // A successful close has already freed the handle, so the owner must let go of it or it would
    // be discarded again. After a failed close the owner still discards it.
    static_cast<void>(zip.release());

    zip_stat_t status;
    zip_source_stat(out.get(), &status);
    std::string bytes(status.size, '\0');
    zip_source_open(out.get());
    zip_source_read(out.get(), bytes.data(), bytes.size());
    zip_source_close(out.get());
    return bytes;
}

}  // namespace Engine
