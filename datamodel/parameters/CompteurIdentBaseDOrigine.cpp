#include "datamodel/parameters/CompteurIdentBaseDOrigine.h"

Cardinal TCompteurIdentBaseDOrigine::GetCompteurIdent(StringView ANomDonnee) const
{
  for (const auto& [nom, compteur] : FCompteurs)
    if (nom == ANomDonnee)
      return compteur;
  return 0;
}

void TCompteurIdentBaseDOrigine::SetCompteurIdent(const String& ANomDonnee, Cardinal AValeur)
{
  for (auto& [nom, compteur] : FCompteurs)
    if (nom == ANomDonnee)
    {
      compteur = AValeur;
      return;
    }
  FCompteurs.emplace_back(ANomDonnee, AValeur);
}

void TCompteurIdentBaseDOrigine::Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(static_cast<Integer>(FCompteurs.size()));
  for (const auto& [nom, compteur] : FCompteurs)
  {
    AFormatter->EcrireString(nom);
    AFormatter->EcrireCardinal(compteur);
  }
}

void TCompteurIdentBaseDOrigine::Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormatter, AFormat);
  FCompteurs.clear();
  Integer nombre = 0;
  // A name takes at least its 4-byte length, a counter 4 bytes.
  if (LireNombreElements(AFormatter, nombre, 8) < 0)
    return;
  for (Integer i = 0; i < nombre; ++i)
  {
    String nom;
    Cardinal compteur = 0;
    if (AFormatter->LireString(nom) < 0 || AFormatter->LireCardinal(compteur) < 0)
      return;
    FCompteurs.emplace_back(std::move(nom), compteur);
  }
}
