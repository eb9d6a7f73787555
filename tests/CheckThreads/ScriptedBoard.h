#pragma once

#include "CheckRecords.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/SerialPortObj.h"
#include "ElecTestUtil.h"

#include <QMetaObject>
#include <QObject>

#include <cstring>
#include <mutex>

// The controller-board link without a board: the link thread is not started, so every frame
// the program hands over is only recorded; a card-check command makes the "board" put the
// scripted records into the sample queue at once, before the check's first poll.
class ScriptedBoard
{
public:
    ScriptedBoard()
    {
        m_conn = QObject::connect(
            frame(), &ElecFrame::sendDataSig, frame(),
            [this](QByteArray sent, bool, quint32) {
                QList<SampleRawData> script;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_sent.append(sent);
                    if (checkrec::command(sent) == ElecFrame::CmdCheckCard)
                        script.swap(m_script);
                }
                for (const SampleRawData &r : script)
                    frame()->setDataToQueue(r);
            },
            Qt::DirectConnection);
    }
    ~ScriptedBoard() { QObject::disconnect(m_conn); }

    static ElecFrame *frame() { return ElecThreadCtrl::getInstance()->elecFrame(); }

    // The threshold block as the board's answer to CD50 delivers it.
    static void setThresholds(qint16 ps, qint16 pdLow, qint16 pdHigh)
    {
        ElecThParam th{};
        th.c_null_card_ps = ps;
        th.c_null_card_pd_low = pdLow;
        th.c_null_card_pd_high = pdHigh;
        QByteArray data;
        data.append(char(0)).append(char(sizeof th));
        data.append(reinterpret_cast<const char *>(&th), int(sizeof th));
        frame()->setInFlight(ElecFrame::CmdGetThParam, QByteArray());
        Ack ack;
        frame()->parseFrame(electest::boardFrame(ElecFrame::CmdGetThParam, 0, data), ack);
    }

    // The records of the next card check.
    void script(const QList<SampleRawData> &records)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_script = records;
    }
    QList<quint16> commands() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QList<quint16> cmds;
        for (const QByteArray &f : m_sent)
            cmds.append(checkrec::command(f));
        return cmds;
    }
    QList<QByteArray> frames() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sent;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sent.clear();
        m_script.clear();
    }

private:
    mutable std::mutex m_mutex;
    QList<QByteArray> m_sent;
    QList<SampleRawData> m_script;
    QMetaObject::Connection m_conn;
};
