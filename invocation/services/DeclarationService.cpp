#include "invocation/services/DeclarationService.h"

void* TTransmetteurService::InterfaceService(const TGUID& AGuid)
{
  void* interface = nullptr;
  return TrouverInterface(AGuid, &interface) ? interface : nullptr;
}

namespace {

// The result comes back in the accumulator unless it is a string, an
// interface, a dynamic array, or a record or set larger than 4 bytes.
Boolean ResultatDansAccumulateur(const TDescripteurTypeParametre& AType, Integer ATaille)
{
  switch (AType.Genre)
  {
  case TypeGenreValeurService::gvChaine:
  case TypeGenreValeurService::gvInterface:
  case TypeGenreValeurService::gvTableauDynamique:
    return false;
  case TypeGenreValeurService::gvRecord:
  case TypeGenreValeurService::gvTableauFixe:
  case TypeGenreValeurService::gvEnsemble:
    return ATaille <= 4;
  default:
    return true;
  }
}

// Fills one description and moves the running frame size.
void DecrireParametre(TInfoParametreServiceInvocable& AParametre, StringView ANom, Boolean AResultat,
                      Integer& ATaillePile, const TDescripteurTypeParametre& AType, TypeModeDeclaration AMode,
                      Boolean ASansMode, Intf<ISerialisateurParametre> ASerialisateur)
{
  AParametre.FNom = String(ANom);
  AParametre.FSerialisateur = std::move(ASerialisateur);
  if (AResultat)
    AParametre.FModes = mpSortant;
  else if (ASansMode)
    AParametre.FModes = mpEntrant;
  else
    switch (AMode)
    {
    case TypeModeDeclaration::Valeur:
      AParametre.FModes = mpEntrant;
      break;
    case TypeModeDeclaration::Var:
      AParametre.FModes = mpEntrant | mpSortant | mpParReference;
      break;
    case TypeModeDeclaration::Const:
      AParametre.FModes = mpEntrant;
      if (AType.Genre != TypeGenreValeurService::gvFlottant && AType.Genre != TypeGenreValeurService::gvTableauOuvert &&
          AParametre.TailleMemoireEx() > 4)
        AParametre.FModes |= mpParReference;
      break;
    case TypeModeDeclaration::Out:
      AParametre.FModes = mpSortant | mpParReference;
      break;
    }
  if (AResultat)
  {
    AParametre.FOffset = 0;
    return;
  }
  AParametre.FOffset = ATaillePile + 8;
  ATaillePile += (AParametre.FModes & mpParReference) ? 4 : AParametre.TailleSurPile();
}

} // namespace

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(const TDeclarationService& ADeclaration)
{
  FGuidService = ADeclaration.Guid;
  FNomService = ADeclaration.Nom;
  FFabriqueTransmetteur = ADeclaration.Fabrique;
  AjouterMethodesIInterface();
  for (const TDeclarationMethode& d : ADeclaration.Methodes)
  {
    auto m = std::unique_ptr<TInfoMethodeServiceInvocable, TLiberateur>(Creer<TInfoMethodeServiceInvocable>());
    m->FNom = d.Nom;
    m->FExecuteur = d.Executeur;
    m->FNombreAdresses = static_cast<Integer>(d.Parametres.size()) + 1;
    const Integer decalage = d.Resultat ? 1 : 0;
    m->CreerInfoParametres(static_cast<Integer>(d.Parametres.size()) + decalage);
    Integer taillePile = 0;
    if (d.Resultat)
    {
      // Described with the out flag: by reference unless in the accumulator.
      Intf<ISerialisateurParametre> s = d.Resultat->CreerSerialisateur();
      m->FResultatDansEax = ResultatDansAccumulateur(*d.Resultat, s->TailleMemoire());
      TInfoParametreServiceInvocable& r = *m->GetIEmeInfoParametre(0);
      DecrireParametre(r, u"Result", m->FResultatDansEax, taillePile, *d.Resultat, TypeModeDeclaration::Out, false,
                       std::move(s));
      r.FIndiceAdresse = 0;
    }
    m->FTaillePile = taillePile;
    m->NoterParametreInterface();
    taillePile = m->FTaillePile;
    for (std::size_t j = 0; j < d.Parametres.size(); ++j)
    {
      const TDeclarationParametre& p = d.Parametres[j];
      TInfoParametreServiceInvocable& info = *m->GetIEmeInfoParametre(static_cast<Integer>(j) + decalage);
      DecrireParametre(info, p.Nom, false, taillePile, *p.Type, p.Mode, false, p.Type->CreerSerialisateur());
      info.FIndiceAdresse = static_cast<Integer>(j) + 1;
    }
    m->FTaillePile = taillePile;
    FMethodes.push_back(std::move(m));
  }
}
