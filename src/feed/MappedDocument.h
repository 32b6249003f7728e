#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <string_view>

// A local file's bytes, mapped read-only into memory instead of copied: the pages of the system's
// file cache are read where they are. For a reader that goes through a document once and then
// drops it; the pages it is done with may be given back with madvise(MADV_DONTNEED) as from any
// other memory.
//
// Should the file get shorter while it is mapped, the mapped bytes past its new end read as zero
// bytes, and wasCut() says so, rather than the process being stopped by SIGBUS.
class MappedDocument final
{
public:
    // The file's bytes; null when it is no regular file, cannot be opened or mapped, is empty or
    // larger than limit. The caller then reads it the ordinary way, which also tells why not.
    static std::shared_ptr<const MappedDocument> open(const QString& path, qint64 limit);

    ~MappedDocument();
    MappedDocument(const MappedDocument&) = delete;
    MappedDocument& operator=(const MappedDocument&) = delete;

    // The mapping starts at a page boundary and holds the file's size when it was opened.
    std::string_view text() const { return {m_begin, static_cast<std::size_t>(m_size)}; }
    // Whether a part of the text was gone from the file when it was read.
    bool wasCut() const;
    // Gives every page back to the system; the text stays readable, from the file's cache, at
    // the cost of a fault for each page read again.
    void releasePages() const;

private:
    MappedDocument(char* begin, qsizetype size, int slot);

    char* m_begin;
    qsizetype m_size;
    int m_slot;
};
