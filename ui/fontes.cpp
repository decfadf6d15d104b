#include "fontes.h"

#include <QFont>
#include <QStringList>

namespace Ui {

void carregarFontes()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
}

} // namespace Ui
