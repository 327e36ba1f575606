#ifndef VARNEL_RDF_VOCABINSTANCE_P_H
#define VARNEL_RDF_VOCABINSTANCE_P_H

// Internal: not exported, not installed.

#include "model_p.h"

#include <QCoreApplication>
#include <QMutex>

#include <atomic>

namespace Varnel {
namespace RDF {
namespace impl {

/**
 * The one instance of a vocabulary, made on first use by whichever thread gets there
 * first and deleted when the application object runs its post routines. A use after
 * that makes a new one, as a first use would.
 */
template<class T>
class VocabInstance
{
public:
    template<class Create>
    static T *get(Create create)
    {
        T *vocab = s_instance.load(std::memory_order_acquire);
        if (vocab)
            return vocab;
        QMutexLocker locker(&s_mutex);
        vocab = s_instance.load(std::memory_order_relaxed);
        if (!vocab) {
            vocab = create();
            s_instance.store(vocab, std::memory_order_release);
            qAddPostRoutine(destroy);
        }
        return vocab;
    }

private:
    static void destroy()
    {
        delete s_instance.exchange(nullptr);
    }

    static inline std::atomic<T *> s_instance{nullptr};
    static inline QBasicMutex s_mutex;
};

/** A term of a vocabulary: a node of no model that models take in as a copy. */
template<class T>
QSharedPointer<T> makeTerm(const QString &uri)
{
    QSharedPointer<T> term(new T(uri));
    Model::ModelPrivate::markTerm(*term);
    return term;
}

} // namespace impl
} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_VOCABINSTANCE_P_H
