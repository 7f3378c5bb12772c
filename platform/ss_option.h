// The 3-D option button. The buttons of one container form one exclusive group (Qt's
// auto-exclusivity works per parent widget).
#pragma once

#include <QRadioButton>

class QKeyEvent;

namespace hexaroll {

class SSOption : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue)

public:
    explicit SSOption(QWidget *parent = nullptr);
    explicit SSOption(const QString &text, QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    void setValue(bool chosen) { setChecked(chosen); }

protected:
    // An arrow key moves to the neighbouring option of the group and chooses it, also when no
    // option was chosen yet (Qt chooses only when the option left was chosen).
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace hexaroll
