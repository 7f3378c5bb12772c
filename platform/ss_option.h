// The 3-D option button. The buttons of one container form one exclusive group (Qt's
// auto-exclusivity works per parent widget).
#pragma once

#include <QRadioButton>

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
};

} // namespace hexaroll
