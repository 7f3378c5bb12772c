// A read-only table whose cells are computed when shown: a history of thousands of games opens
// without making an item per cell. Screen readers read it as any table.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace hexaroll {

class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Cell = std::function<QVariant(int row, int column)>;

    explicit TableModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // New contents: `rows` rows under `headers`, each cell's text from `cell`.
    void setContents(QStringList headers, int rows, Cell cell)
    {
        beginResetModel();
        m_headers = std::move(headers);
        m_rows = rows;
        m_cell = std::move(cell);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_headers.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !m_cell) {
            return {};
        }
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            return m_cell(index.row(), index.column());
        }
        if (role == Qt::TextAlignmentRole && index.column() > 0) {
            return int(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 &&
            section < m_headers.size()) {
            return m_headers[section];
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList m_headers;
    int m_rows = 0;
    Cell m_cell;
};

} // namespace hexaroll
