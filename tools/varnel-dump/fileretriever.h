#ifndef VARNEL_DUMP_FILERETRIEVER_H
#define VARNEL_DUMP_FILERETRIEVER_H

#include <varnel/loader/dataretriever.h>

/**
 * Reads a local file, or standard input, in one go. errorCode() is the errno value of
 * the failed open or read (ENOENT, EACCES, EISDIR, ...), 0 after a successful read.
 */
class FileRetriever : public Varnel::DataRetriever
{
    Q_OBJECT

public:
    /** A retriever for the file named by the URL given to retrieve(). */
    FileRetriever();

    /** A retriever that reads standard input, whatever URL it is given. */
    static FileRetriever *forStandardInput();

    /** Reads the file of the file: URL @p url and reports at once. */
    void retrieve(const QUrl &url) override;

    int errorCode() const override;

    /** Nothing to stop: the file is read within retrieve(). */
    void abort() override;

private:
    bool m_standardInput = false;
    int m_errno = 0;
};

#endif // VARNEL_DUMP_FILERETRIEVER_H
