#include "Keyboard/ChnKeyboard.h"

#include "Keyboard/NumberKeyboard.h"
#include "Resource/EmbeddedResources.h"
#include "Widget/WidgetStyle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using Vkbd::CandidateList;
using Vkbd::ChnKeyboard;
using Vkbd::KeyButton;

namespace {

QBoxLayout *bare(QBoxLayout *layout, int spacing = 0)
{
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

KeyButton::Mode letter(char c)
{
    return KeyButton::Mode(Qt::Key_A + (c - 'a'), QString(QLatin1Char(c)));
}

KeyButton::Mode symbol(const QString &text)
{
    return KeyButton::Mode(Qt::Key_unknown, text);
}

} // namespace

CandidateList::CandidateList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("candidateList"));
    auto *row = bare(new QHBoxLayout(this), 2);
    auto makeKey = [this, row](const QString &name, const QString &text) {
        auto *key = new QPushButton(text, this);
        key->setObjectName(name);
        key->setFocusPolicy(Qt::NoFocus);
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        row->addWidget(key, 1);
        return key;
    };
    m_previous = makeKey(QStringLiteral("candidatePrevious"), QStringLiteral("<"));
    for (int i = 0; i < PageSize; ++i) {
        QPushButton *key = makeKey(QStringLiteral("candidate%1").arg(i + 1), QString());
        connect(key, &QPushButton::clicked, this, [this, key] {
            if (!key->text().isEmpty())
                emit pressed(Qt::Key_unknown, key->text());
        });
        m_keys << key;
    }
    m_next = makeKey(QStringLiteral("candidateNext"), QStringLiteral(">"));
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    showPage(0);
}

void CandidateList::setCandidates(const QStringList &candidates)
{
    m_candidates = candidates;
    showPage(0);
}

void CandidateList::showPage(int page)
{
    const int pages = qMax(1, (m_candidates.size() + PageSize - 1) / PageSize);
    m_page = qBound(0, page, pages - 1);
    for (int i = 0; i < PageSize; ++i) {
        const int index = m_page * PageSize + i;
        m_keys[i]->setText(index < m_candidates.size() ? m_candidates.at(index) : QString());
        m_keys[i]->setEnabled(index < m_candidates.size());
    }
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page < pages - 1);
}

ChnKeyboard::ChnKeyboard(QWidget *parent) : AbstractKeyboard(parent)
{
    EmbeddedResources::init();
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("ChnKeyBoard"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("ChnKeyBoard"));

    auto *column = bare(new QVBoxLayout(this), 4);
    column->setContentsMargins(6, 4, 6, 6);
    auto *top = bare(new QHBoxLayout, 4);
    m_compositionLabel = new QLabel(this);
    m_compositionLabel->setObjectName(QStringLiteral("compositionLabel"));
    m_compositionLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_candidates = new CandidateList(this);
    m_candidates->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(m_candidates, SIGNAL(pressed(int, QString)), this, SLOT(onKeyPressed(const int &, const QString &)));
    top->addWidget(m_compositionLabel, 2);
    top->addWidget(m_candidates, 10);
    column->addLayout(top, 1);

    m_pages = new QStackedWidget(this);
    m_pages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_letterPage = buildLetterPage();
    m_digitPage = buildDigitPage();
    m_pages->addWidget(m_letterPage);
    m_pages->addWidget(m_digitPage);
    m_pages->setCurrentWidget(m_letterPage);
    column->addWidget(m_pages, 4);
    resize(800, 400);
}

ChnKeyboard::~ChnKeyboard() = default;

KeyButton *ChnKeyboard::addKey(QList<KeyButton::Mode> modes)
{
    auto *key = new KeyButton(std::move(modes), this);
    key->onReponse(this, QStringLiteral(SLOT(onKeyPressed(int, QString))));
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return key;
}

QWidget *ChnKeyboard::buildLetterPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("letterPage"));
    auto *rows = bare(new QVBoxLayout(page), 4);
    const char *letters[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    for (int r = 0; r < 3; ++r) {
        auto *row = bare(new QHBoxLayout, 4);
        if (r == 1)
            row->addStretch(1);
        for (const char *c = letters[r]; *c; ++c)
            row->addWidget(addKey({letter(*c)}), 2);
        if (r == 1)
            row->addStretch(1);
        if (r == 2) {
            row->addWidget(addKey({symbol(QStringLiteral("\uFF0C"))}), 2);
            row->addWidget(addKey({symbol(QStringLiteral("\u3002"))}), 2);
            row->addWidget(addKey({KeyButton::Mode(Qt::Key_Backspace, QString(), QIcon(Vkbd::KeyIcon::Backspace))}), 3);
        }
        rows->addLayout(row, 1);
    }
    auto *bottom = bare(new QHBoxLayout, 4);
    bottom->addWidget(addKey({KeyButton::Mode(SwitchKey, QStringLiteral("123"), QVariant(), KeyButton::Function)}), 3);
    bottom->addWidget(addKey({symbol(QStringLiteral("?"))}), 2);
    bottom->addWidget(addKey({KeyButton::Mode(Qt::Key_Space, QStringLiteral(" "), QIcon(Vkbd::KeyIcon::Space))}), 10);
    bottom->addWidget(addKey({symbol(QStringLiteral("@"))}), 2);
    bottom->addWidget(addKey({KeyButton::Mode(Qt::Key_Escape, QString(), QIcon(Vkbd::KeyIcon::PackUp))}), 3);
    rows->addLayout(bottom, 1);
    return page;
}

QWidget *ChnKeyboard::buildDigitPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("digitPage"));
    auto *row = bare(new QHBoxLayout(page), 4);
    m_numbers = new NumberKeyboard(page);
    m_numbers->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(m_numbers, &NumberKeyboard::keyPressed, this, &ChnKeyboard::onNumberKey);
    row->addWidget(m_numbers, 4);
    auto *side = bare(new QVBoxLayout, 4);
    for (const QString &text : {QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("@")})
        side->addWidget(addKey({symbol(text)}), 1);
    side->addWidget(addKey({KeyButton::Mode(SwitchKey, QStringLiteral("ABC"), QVariant(), KeyButton::Function)}), 1);
    row->addLayout(side, 1);
    return page;
}

void ChnKeyboard::switchSpecialChar()
{
    setComposition(QString());
    m_isLetterPage = !m_isLetterPage;
    m_pages->setCurrentWidget(m_isLetterPage ? m_letterPage : m_digitPage);
}

void ChnKeyboard::setComposition(const QString &letters)
{
    m_composition = letters;
    m_match = PinyinTable::builtIn().match(letters);
    m_compositionLabel->setText(letters);
    m_candidates->setCandidates(m_match.candidates);
}

void ChnKeyboard::commit(const QString &text, int consumed)
{
    if (!deliverKey(Qt::Key_unknown, text))
        return;
    setComposition(m_composition.mid(consumed));
}

void ChnKeyboard::onKeyPressed(int key, QString value)
{
    const bool composing = !m_composition.isEmpty();
    if (sender() == m_candidates) {
        if (composing)
            commit(value, m_match.consumed);
        else
            deliverKey(key, value);
        return;
    }
    if (key == SwitchKey) {
        switchSpecialChar();
        return;
    }
    if (key == Qt::Key_Escape) {
        hide();
        return;
    }
    if (m_isLetterPage && key >= Qt::Key_A && key <= Qt::Key_Z) {
        setComposition(m_composition + value);
        return;
    }
    if (!composing) {
        deliverKey(key, value);
        return;
    }
    if (key == Qt::Key_Backspace) {
        setComposition(m_composition.left(m_composition.size() - 1));
    } else if (key == Qt::Key_Space) {
        // The first candidate; letters that offer none are typed as they are.
        if (m_match.candidates.isEmpty())
            commit(m_composition, m_composition.size());
        else
            commit(m_match.candidates.first(), m_match.consumed);
    } else {
        // A symbol ends the composition: the letters go as typed, then the symbol.
        const QString letters = m_composition;
        setComposition(QString());
        if (deliverKey(Qt::Key_unknown, letters + value))
            return;
        setComposition(letters);
    }
}

void ChnKeyboard::onNumberKey(int key, QString)
{
    if (key == Qt::Key_Escape)
        hide();
}
