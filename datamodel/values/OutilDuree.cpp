#include "datamodel/values/OutilDuree.h"

#include "datamodel/values/Times.h"
#include "foundation/containers/Arithmetique.h"
#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/Format.h"

#include <cmath>

TOutilDuree::TOutilDuree() : TObjetInterfacable(true)
{
}

Boolean TOutilDuree::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IOutilDuree>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

TFormateurDureeEnHeuresEtMinutes& TOutilDuree::HeuresEtMinutes()
{
  if (!FHeuresEtMinutes)
    FHeuresEtMinutes = CreerPossede<TFormateurDureeEnHeuresEtMinutes>(String(1, CaractereHeure), String(),
                                                                      String(1, FormatSettings.ThousandSeparator));
  return *FHeuresEtMinutes;
}

TFormateurDureeEnHeuresEtCentiemes& TOutilDuree::Centiemes()
{
  if (!FCentiemes)
    FCentiemes = CreerPossede<TFormateurDureeEnHeuresEtCentiemes>();
  return *FCentiemes;
}

TFormateurDureeDebogage& TOutilDuree::Debogage()
{
  if (!FDebogage)
    FDebogage = CreerPossede<TFormateurDureeDebogage>();
  return *FDebogage;
}

TFormateurDureeEnHeuresEtCentiemesMinimise& TOutilDuree::CentiemesMinimise()
{
  if (!FCentiemesMinimise)
    FCentiemesMinimise = CreerPossede<TFormateurDureeEnHeuresEtCentiemesMinimise>();
  return *FCentiemesMinimise;
}

TFormateurDureeEnHeuresEtMinutesEtSecondes& TOutilDuree::HeuresMinutesEtSecondes()
{
  if (!FHeuresMinutesEtSecondes)
    FHeuresMinutesEtSecondes = CreerPossede<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
      String(1, CaractereHeure), UniteMinutes, String(1, CaractereSecondes),
      String(1, FormatSettings.ThousandSeparator));
  return *FHeuresMinutesEtSecondes;
}

void TOutilDuree::SetFormatAffichage(Byte AFormat)
{
  if (AFormat != FFormatAffichage)
    FFormatAffichage = AFormat;
}

String TOutilDuree::FormaterDuree(const TypeDuree& ADuree)
{
  return FFormatAffichage == FormatAffichageCentiemes ? Centiemes().DureeEnChaine(ADuree)
                                                      : HeuresEtMinutes().DureeEnChaine(ADuree);
}

Intf<IResultat> TOutilDuree::TryLireDuree(StringView AChaine, TypeDuree& ADuree)
{
  return FFormatAffichage == FormatAffichageCentiemes ? Centiemes().TryChaineEnDuree(AChaine, ADuree)
                                                      : HeuresEtMinutes().TryChaineEnDuree(AChaine, ADuree);
}

String TOutilDuree::FormaterEnHeuresEtMinutes(const TypeDuree& ADuree)
{
  return HeuresEtMinutes().DureeEnChaine(ADuree);
}

Intf<IResultat> TOutilDuree::TryLireHeuresEtMinutes(StringView AChaine, TypeDuree& ADuree)
{
  return HeuresEtMinutes().TryChaineEnDuree(AChaine, ADuree);
}

String TOutilDuree::FormaterEnHeuresMinutesEtSecondes(const TypeDuree& ADuree)
{
  return HeuresMinutesEtSecondes().DureeEnChaine(ADuree);
}

String TOutilDuree::FormaterEnCentiemes(const TypeDuree& ADuree)
{
  return Centiemes().DureeEnChaine(ADuree);
}

Intf<IResultat> TOutilDuree::TryLireCentiemes(StringView AChaine, TypeDuree& ADuree)
{
  return Centiemes().TryChaineEnDuree(AChaine, ADuree);
}

String TOutilDuree::FormaterEnCentiemesMinimise(const TypeDuree& ADuree)
{
  return CentiemesMinimise().DureeEnChaine(ADuree);
}

String TOutilDuree::FormaterDureeMultipliee(const TypeDuree& ADuree, Double AFacteur)
{
  return FormaterDuree(AFacteur * ADuree);
}

String TOutilDuree::FormaterNombreDUnites(Integer AUnitesParHeure, Double ANombre)
{
  return FormaterDuree(NombreEnDuree(AUnitesParHeure, ANombre));
}

String TOutilDuree::FormaterMinutes(Integer AMinutes)
{
  return FormaterDuree(TypeDuree(AMinutes / 1440.0));
}

Integer TOutilDuree::LireMinutes(StringView AChaine)
{
  TypeDuree duree;
  if (TryLireDuree(AChaine, duree))
    return 0;
  return DureeEnNombre(duree, 60);
}

String TOutilDuree::FormaterMinutesEnHeuresEtMinutes(Integer AMinutes)
{
  return HeuresEtMinutes().DureeEnChaine(TypeDuree(AMinutes / 1440.0));
}

String TOutilDuree::FormaterPourDebogage(const TypeDuree& ADuree)
{
  return Debogage().DureeEnChaine(ADuree);
}

Integer TOutilDuree::NombreDUnites(const TypeDuree& ADuree, const TypeDuree& AUnite, Byte AOptions)
{
  const Double q = ADuree.FValeur / AUnite.FValeur;
  const Double n = std::nearbyint(q); // ties to even
  if (std::isfinite(n) && AUnite * n == ADuree)
    return TMethodesMathematique::PartieEntiere(n);
  if ((AOptions & OptionAuMoinsUn) && q > 0 && q < 1)
    return 1;
  const Boolean parExces = (AOptions & OptionArrondiSuperieur) && !(AOptions & OptionArrondiInferieur);
  return TMethodesMathematique::ReelEnEntier(q, parExces ? ArrondiParExces : ArrondiParDefaut);
}

TypeDuree TOutilDuree::ArrondirAUnite(const TypeDuree& ADuree, const TypeDuree& AUnite, Byte AOptions)
{
  return AUnite * static_cast<Double>(NombreDUnites(ADuree, AUnite, AOptions));
}

Integer TOutilDuree::NombreDUnitesDuMultiple(Cardinal AFacteur, const TypeDuree& ADuree, const TypeDuree& AUnite,
                                             Byte AOptions)
{
  return NombreDUnites(static_cast<Double>(AFacteur) * ADuree, AUnite, AOptions);
}

TypeDuree TOutilDuree::MultiplierDuree(const TypeDuree& ADuree, Double AFacteur)
{
  return AFacteur * ADuree;
}

Integer TOutilDuree::DiviserDuree(const TypeDuree& ADuree, const TypeDuree& ADiviseur)
{
  return Div(ADuree, ADiviseur);
}

TypeDuree TOutilDuree::NombreEnDuree(Integer AUnitesParHeure, Double ANombre)
{
  return TypeDuree(ANombre / (static_cast<Double>(AUnitesParHeure) * 24));
}

Integer TOutilDuree::DureeEnNombre(const TypeDuree& ADuree, Integer AUnitesParHeure)
{
  return TMethodesMathematique::ReelEnEntier(ADuree.FValeur * AUnitesParHeure * 24, ArrondiAuPlusProche);
}

Intf<IOutilDuree> OutilDuree()
{
  return GetExtension<IOutilDuree>();
}
