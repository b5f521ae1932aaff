#include "datamodel/resources/FonctionProf.h"

#include <algorithm>

const TDescriptionRecord& DecrireRecord(const TypeFonctionProf*)
{
  static const TDescriptionRecord d{"TypeFonctionProf",
                                    {Champ(u"Ident", &TypeFonctionProf::Ident),
                                     Champ(u"OrigineCreation", &TypeFonctionProf::OrigineCreation),
                                     Champ(u"Libelle", &TypeFonctionProf::Libelle)}};
  return d;
}

void TXiFonctionProf::NoterFonctionProtegee(Cardinal ANumero)
{
  if (ANumero == 0 || EstFonctionProtegee(ANumero))
    return;
  // The set is saved with the level: a note alone must open it too.
  ConcretiserTransaction();
  FProtegees.push_back(ANumero);
}

Boolean TXiFonctionProf::EstFonctionProtegee(Cardinal ANumero) const
{
  return std::find(FProtegees.begin(), FProtegees.end(), ANumero) != FProtegees.end();
}

Boolean TXiFonctionProf::ModificationAutorisee(Cardinal ANumero)
{
  return !EstFonctionProtegee(ANumero) && inherited::ModificationAutorisee(ANumero);
}

Boolean TXiFonctionProf::SuppressionAutorisee(Cardinal ANumero)
{
  return !EstFonctionProtegee(ANumero) && inherited::SuppressionAutorisee(ANumero);
}

void TXiFonctionProf::Vider()
{
  inherited::Vider();
  FProtegees.clear();
}

void TXiFonctionProf::SauverEtat(TEtatXi& AEtat) const
{
  inherited::SauverEtat(AEtat);
  static_cast<TEtatXiFonctionProf&>(AEtat).Protegees = FProtegees;
}

void TXiFonctionProf::CopierEtat(const TEtatXi& ASource)
{
  inherited::CopierEtat(ASource);
  FProtegees = static_cast<const TEtatXiFonctionProf&>(ASource).Protegees;
}
