/*
 * Reads a whole file, or standard input, with blocking calls and reports it by a single
 * dataRetrieved() emission before retrieve() returns. The calling thread therefore waits for as
 * long as the input stays open.
 */
#include "fileretriever.h"

#include <QFile>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Plain POSIX calls, because their errno is the code the tool reports.
int readAll(int fd, QByteArray *data)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Only 0 means the end of the input; a short read, as from a pipe, just goes round the
        // loop again.
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data->append(buffer, n);
    }
}

} // namespace

FileRetriever::FileRetriever() = default;

FileRetriever *FileRetriever::forStandardInput()
{
    auto *retriever = new FileRetriever;
    retriever->m_standardInput = true;
    return retriever;
}

void FileRetriever::retrieve(const QUrl &url)
{
    QByteArray data;
    if (m_standardInput) {
        m_errno = readAll(STDIN_FILENO, &data);
    } else {
        const QByteArray path = QFile::encodeName(url.toLocalFile());
        const int fd = path.isEmpty() ? -1 : ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // With an empty path open() was not called, so errno would hold some earlier value.
            m_errno = path.isEmpty() ? ENOENT : errno;
        } else {
            m_errno = readAll(fd, &data);
            ::close(fd);
        }
    }
    // A read that fails midway reports no data, not the part read so far.
    const bool success = m_errno == 0;
    // The Loader deletes this retriever during the emission.
    Q_EMIT dataRetrieved(success ? data : QByteArray(), success);
}

int FileRetriever::errorCode() const
{
    return m_errno;
}

void FileRetriever::abort()
{
}
