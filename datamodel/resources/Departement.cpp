#include "datamodel/resources/Departement.h"

#include "foundation/runtime/TexteLocal.h"

const TDescriptionRecord& DecrireRecord(const TypeDepartement*)
{
  static const TDescriptionRecord d{"TypeDepartement",
                                    {Champ(u"Ident", &TypeDepartement::Ident), Champ(u"Code", &TypeDepartement::Code),
                                     Champ(u"Libelle", &TypeDepartement::Libelle)}};
  return d;
}

TXiDepartement::TXiDepartement()
{
  DeclarerTableDeMemeType<TXiDepartement>();
  IndexCode = DeclarerIndex(true, {u"Code"});
}

String TXiDepartement::NormaliserCode(StringView ACode)
{
  std::size_t debut = 0;
  std::size_t fin = ACode.size();
  while (debut < fin && ACode[debut] <= u' ')
    ++debut;
  while (fin > debut && ACode[fin - 1] <= u' ')
    --fin;
  String code = AnsiUpperCase(ACode.substr(debut, fin - debut));
  Boolean nombre = !code.empty();
  for (Char c : code)
    nombre = nombre && c >= u'0' && c <= u'9';
  if (nombre && code.size() < 3)
    code.insert(0, 3 - code.size(), u'0');
  return code;
}
