#include "ss_option.h"

namespace hexaroll {

SSOption::SSOption(QWidget *parent) : QRadioButton(parent) {}

SSOption::SSOption(const QString &text, QWidget *parent) : QRadioButton(text, parent) {}

} // namespace hexaroll
