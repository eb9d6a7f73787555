#include "Analyse/Sample/AlgorithmApiImpl.h"

// The real-time fault checks of a run's records come with the measurement threads; until then
// every record passes.
QString AlgorithmApiImpl::checkError(SampleRawData record)
{
    Q_UNUSED(record)
    return QString();
}
