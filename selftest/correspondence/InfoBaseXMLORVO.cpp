#include "selftest/correspondence/InfoBaseXMLORVO.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "selftest/correspondence/AttributsXML.h"
#include "selftest/correspondence/ConversionsORVO.h"
#include "services/interfaces/AccesServices.h"
#include "services/interfaces/ServicesRessources.h"

#include <cmath>

namespace {

Integer MinutesDureeXMLORVO(const TypeDuree& ADuree)
{
  return static_cast<Integer>(std::lround(static_cast<Double>(ADuree) * 1440.0));
}

TypeDuree DureeMinutesXMLORVO(Integer AMinutes)
{
  return TypeDuree(AMinutes / 1440.0);
}

// A required attribute, refused when absent.
template <class TLire>
void RequisXMLORVO(TNoeudXML ANoeud, StringView ANom, TLire ALire)
{
  if (!ANoeud.AAttribut(ANom))
    throw EConvertError(Format(RS_InfoBaseAttributRequis_S, {ANom}));
  ALire();
}

Cardinal EntierRequisXMLORVO(TNoeudXML ANoeud, StringView ANom)
{
  Cardinal valeur = 0;
  RequisXMLORVO(ANoeud, ANom, [&] { AttrEntier(false, ANom, ANoeud, valeur, 0, false); });
  return valeur;
}

// A number within 0 .. AMax, refused outside.
Cardinal EntierBorneXMLORVO(TNoeudXML ANoeud, StringView ANom, Cardinal AMin, Cardinal AMax, StringView AQuoi)
{
  const Cardinal valeur = EntierRequisXMLORVO(ANoeud, ANom);
  if (valeur < AMin || valeur > AMax)
    throw EConvertError(Format(RS_InfoBaseHorsLimites_S_S_D, {AQuoi, ANom, static_cast<Int64>(valeur)}));
  return valeur;
}

Cardinal EntierOptionnelXMLORVO(TNoeudXML ANoeud, StringView ANom)
{
  Cardinal valeur = 0;
  AttrEntier(false, ANom, ANoeud, valeur, 0, false);
  return valeur;
}

} // namespace

TAccesBaseXiFen::~TAccesBaseXiFen()
{
  if (FEnTransaction)
    FTransaction.Rollback();
}

void TAccesBaseXiFen::DebuterEcriture()
{
  if (FEnTransaction || !FBase)
    return;
  TSetupBaseXi::DebuterTransaction(FBase, FTransaction);
  FEnTransaction = true;
}

void TAccesBaseXiFen::ValiderEcriture()
{
  if (!FEnTransaction)
    return;
  FEnTransaction = false;
  FTransaction.Commit();
}

void TAccesBaseXiFen::AnnulerEcriture()
{
  if (!FEnTransaction)
    return;
  FEnTransaction = false;
  FTransaction.Rollback();
}

TBaseXiFen& BaseFenDeAcces(TAccesBaseCorrespondance* AIBase)
{
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase);
  if (!acces || !acces->Base())
    throw EInvalidCast(String(RS_InfoBaseSansBaseFen));
  return *acces->Base();
}

Boolean MemesJoursDemiPension(Byte AJours, TAccesBaseCorrespondance* AIBase)
{
  const TypeTableauJours jours = BaseFenDeAcces(AIBase).ParametresGrille->JoursConcernesDemiPension();
  for (Integer j = 0; j < NombreJoursSemaine; ++j)
    if (((AJours >> j) & 1u) != (jours[j] ? 1u : 0u))
      return false;
  return true;
}

Cardinal CreerRelationParties(TAccesBaseCorrespondance* AIBase, Cardinal APartie1, Cardinal APartie2,
                              Boolean AObligatoire)
{
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase);
  return CreationParService<IServiceRelationPartiesDeClasse>(
    acces ? acces->Base() : nullptr,
    [&](IServiceRelationPartiesDeClasse& s, Cardinal& n) { s.Creer(APartie1, APartie2, AObligatoire, n); });
}

TypeDomaine TInfoBaseXMLORVO::ToutesLesSemainesXMLORVO()
{
  TypeDomaine d;
  d.AjouterIntervalle(1, 52);
  return d;
}

void TInfoBaseXMLORVO::SetNumeroSite(Cardinal I, Cardinal ANumero)
{
  if (I >= FNumerosSite.size())
    FNumerosSite.resize(I + 1);
  FNumerosSite[I] = ANumero;
}

void TInfoBaseXMLORVO::SetNumeroCalendrier(Cardinal I, Cardinal ANumero)
{
  if (I >= FNumerosCalendrier.size())
    FNumerosCalendrier.resize(I + 1);
  FNumerosCalendrier[I] = ANumero;
}

void TInfoBaseXMLORVO::DimensionnerSites(Cardinal ANombre)
{
  FNomSite.assign(ANombre, String());
  FCouleurs.assign(ANombre, 0);
  FTrajetSites.assign(ANombre, std::vector<TypeDuree>(ANombre));
  FHasTrajet.assign(ANombre, std::vector<Boolean>(ANombre, false));
}

// Writing.

void TInfoBaseXMLORVO::EcrireXML(TNoeudXML ANode)
{
  ANode.EcrireAttribut(u"joursouvres", JoursOuvresVersTexte(FJoursOuvres));
  AttrEntier(true, u"premierjoursemaine", ANode, FPremierJourSemaine, 0, true);
  AttrEntier(true, u"placesparsequence", ANode, FPlacesParSequence, 0, true);
  AttrEntier(true, u"sequencesparjour", ANode, FSequencesParJour, 0, true);
  Integer duree = MinutesDureeXMLORVO(FDureeSequence);
  AttrDuree(true, u"dureesequence", ANode, duree, 0, true);
  AttrEntier(true, u"joursparsemaine", ANode, FJoursParSemaine, 0, true);
  AttrEntier(true, u"nombresemaines", ANode, FNombreSemaines, 0, true);
  AttrDate(true, u"premieredate", ANode, FPremiereDate, 0, true);
  AttrDate(true, u"dernieredate", ANode, FDerniereDate, 0, true);

  AttrEntier(true, u"poidsmax", ANode, FLimiteMax, 0, false);
  AttrEntier(true, u"poidsmatin", ANode, FLimiteMatin, 0, false);
  AttrEntier(true, u"poidsapmidi", ANode, FLimiteApMidi, 0, false);
  AttrEntier(true, u"poidsjournee", ANode, FLimiteJournee, 0, false);
  AttrEntierSigne(true, u"trouquinzaine", ANode, FTrouQuinzaine, -1, false);
  AttrEntierSigne(true, u"demiheurevide", ANode, FDemiHeureStupide, -1, false);
  AttrBooleen(true, u"maxhorairestrictmatiere", ANode, FMaxHoraireMatiereStrictChaqueQuinzaine, false, false);
  AttrBooleen(true, u"maxhorairestrictprof", ANode, FMaxHoraireProfStrictChaqueQuinzaine, false, false);
  AttrBooleen(true, u"maxhorairestrictclasse", ANode, FMaxHoraireClasseStrictChaqueQuinzaine, false, false);
  const TypeDomaine toutes = ToutesLesSemainesXMLORVO();
  AttrDomaine(true, u"semainesa", ANode, FDomaineQz1, toutes, false);
  AttrDomaine(true, u"semainesb", ANode, FDomaineQz2, toutes, false);
  AttrDomaine(true, u"semainesh", ANode, FDomaineH, toutes, false);

  for (TypeJourFerieXML& jour : FJoursFeries)
  {
    TNoeudXML e = ANode.AjouterEnfant(u"JourFerie");
    AttrDate(true, u"debut", e, jour.DateDebut, 0, true);
    AttrDate(true, u"fin", e, jour.DateFin, 0, true);
  }

  TNoeudXML demiPension = ANode.AjouterEnfant(u"DemiPension");
  AttrEntier(true, u"debut", demiPension, FDebutDemiPension, 0, true);
  AttrEntier(true, u"fin", demiPension, FFinDemiPension, 0, true);
  if (FActivation)
  {
    demiPension.EcrireAttribut(u"joursdemipension", JoursOuvresVersTexte(FJoursConcernesDemiPension));
    AttrBooleen(true, u"repartiton", demiPension, FActivationRepartition, false, true);
    AttrBooleen(true, u"repartitonservicesdp", demiPension, FRepartitionServicesDP, false, true);
    for (Cardinal s = 0; s < FServices.size(); ++s)
    {
      TypeServiceDemiPension& service = FServices[s];
      if (!service.FServiceActif)
        continue;
      TNoeudXML e = demiPension.AjouterEnfant(u"Service");
      AttrEntier(true, u"numero", e, s, 0, true);
      AttrEntier(true, u"debut", e, service.FDebutService, 0, true);
      AttrEntier(true, u"fin", e, service.FFinService, 0, true);
      AttrEntier(true, u"effectif", e, service.FEffectifService, 0, false);
    }
  }

  for (Cardinal k = 0; k < 2; ++k)
    if (FActiveInterClasse[k])
    {
      TNoeudXML e = ANode.AjouterEnfant(u"InterClasse");
      Cardinal demiJournee = k + 1;
      Cardinal place = FPlaceInterClasse[k];
      AttrEntier(true, u"demijournee", e, demiJournee, 0, true);
      AttrEntier(true, u"place", e, place, 0, true);
    }

  for (TypeInfoCalendrier& calendrier : FCalendriers)
  {
    TNoeudXML e = ANode.AjouterEnfant(u"Calendrier");
    AttrTexte(true, u"libelle", e, calendrier.Libelle, u"", true);
    e.EcrireAttribut(u"modele", ModeleVersTexte(calendrier.Modele));
    AttrEntier(true, u"rang", e, calendrier.Rang, 0, true);
    for (TypeInfoPeriode& periode : calendrier.Periode)
    {
      TNoeudXML p = e.AjouterEnfant(u"Periode");
      AttrTexte(true, u"libelle", p, periode.Libelle, u"", true);
      if (periode.EstCloturee)
        p.EcrireAttribut(u"estcloturee", u"true");
      p.EcrireAttribut(u"domaine", periode.Domaine.ToString());
    }
  }

  const Cardinal nombreSites = static_cast<Cardinal>(FNomSite.size());
  if (nombreSites > 0)
  {
    TNoeudXML e = ANode.AjouterEnfant(u"InfoSite");
    Cardinal nombre = nombreSites;
    AttrEntier(true, u"nombres", e, nombre, 0, true);
    AttrEntier(true, u"maxprof", e, FMaxChangementsProfs, 0, false);
    AttrEntier(true, u"maxeleve", e, FMaxChangementsEleves, 0, false);
    e.EcrireAttribut(u"genreactivation", FGenreActivation == ToutMoment  ? u"ToutMoment"
                                         : FGenreActivation == SurPauses ? u"SurPauses"
                                                                         : u"Aucune");
    for (Cardinal i = 0; i < nombreSites; ++i)
    {
      TNoeudXML s = e.AjouterEnfant(u"Site");
      AttrTexte(true, u"nom", s, FNomSite[i], u"", true);
      Integer couleur = i < FCouleurs.size() ? FCouleurs[i] : 0;
      AttrEntierSigne(true, u"couleur", s, couleur, 0, true);
      Cardinal id = i + 1;
      AttrEntier(true, u"id", s, id, 0, true);
    }
    for (Cardinal i = 0; i < nombreSites; ++i)
      for (Cardinal j = 0; j < nombreSites; ++j)
        if (i < FHasTrajet.size() && j < FHasTrajet[i].size() && FHasTrajet[i][j])
        {
          TNoeudXML t = e.AjouterEnfant(u"Trajet");
          Cardinal site1 = i + 1;
          Cardinal site2 = j + 1;
          Integer minutes = MinutesDureeXMLORVO(FTrajetSites[i][j]);
          AttrEntier(true, u"site1", t, site1, 0, true);
          AttrEntier(true, u"site2", t, site2, 0, true);
          AttrDuree(true, u"duree", t, minutes, 0, true);
        }
  }

  for (Cardinal demi = 0; demi < 2; ++demi)
    for (Cardinal jour = 0; jour < NombreJoursSemaine; ++jour)
      if (FDemiJoursLibres[demi * NombreJoursSemaine + jour])
      {
        TNoeudXML e = ANode.AjouterEnfant(demi == 0 ? u"MatinLibre" : u"ApresMidiLibre");
        AttrEntier(true, u"jour", e, jour, 0, true);
      }
}

// Reading.

void TInfoBaseXMLORVO::LireXML(TNoeudXML ANode)
{
  TexteVersJoursOuvres(ANode.Attribut(u"joursouvres"), FJoursOuvres);
  FPremierJourSemaine = EntierRequisXMLORVO(ANode, u"premierjoursemaine");
  FPlacesParSequence = EntierRequisXMLORVO(ANode, u"placesparsequence");
  FSequencesParJour = EntierRequisXMLORVO(ANode, u"sequencesparjour");
  Integer duree = 0;
  RequisXMLORVO(ANode, u"dureesequence", [&] { AttrDuree(false, u"dureesequence", ANode, duree, 0, false); });
  FDureeSequence = DureeMinutesXMLORVO(duree);
  FJoursParSemaine = EntierRequisXMLORVO(ANode, u"joursparsemaine");
  FNombreSemaines = EntierRequisXMLORVO(ANode, u"nombresemaines");
  RequisXMLORVO(ANode, u"premieredate", [&] { AttrDate(false, u"premieredate", ANode, FPremiereDate, 0, false); });
  RequisXMLORVO(ANode, u"dernieredate", [&] { AttrDate(false, u"dernieredate", ANode, FDerniereDate, 0, false); });

  AttrEntier(false, u"poidsmax", ANode, FLimiteMax, 0, false);
  AttrEntier(false, u"poidsmatin", ANode, FLimiteMatin, 0, false);
  AttrEntier(false, u"poidsapmidi", ANode, FLimiteApMidi, 0, false);
  AttrEntier(false, u"poidsjournee", ANode, FLimiteJournee, 0, false);
  AttrEntierSigne(false, u"trouquinzaine", ANode, FTrouQuinzaine, -1, false);
  AttrEntierSigne(false, u"demiheurevide", ANode, FDemiHeureStupide, -1, false);
  AttrBooleen(false, u"maxhorairestrictmatiere", ANode, FMaxHoraireMatiereStrictChaqueQuinzaine, false, false);
  AttrBooleen(false, u"maxhorairestrictprof", ANode, FMaxHoraireProfStrictChaqueQuinzaine, false, false);
  AttrBooleen(false, u"maxhorairestrictclasse", ANode, FMaxHoraireClasseStrictChaqueQuinzaine, false, false);
  const TypeDomaine toutes = ToutesLesSemainesXMLORVO();
  AttrDomaine(false, u"semainesa", ANode, FDomaineQz1, toutes, false);
  AttrDomaine(false, u"semainesb", ANode, FDomaineQz2, toutes, false);
  AttrDomaine(false, u"semainesh", ANode, FDomaineH, toutes, false);

  FActivation = false;
  for (TNoeudXML e = ANode.PremierEnfant(); e; e = e.Suivant())
  {
    const String nom = e.Nom();
    if (nom == u"Calendrier")
    {
      TypeInfoCalendrier calendrier;
      AttrTexte(false, u"libelle", e, calendrier.Libelle, u"", false);
      AttrEntier(false, u"rang", e, calendrier.Rang, 0, false);
      calendrier.Modele = TexteVersModele(e.Attribut(u"modele"));
      for (TNoeudXML p : e.Enfants(u"Periode"))
      {
        TypeInfoPeriode periode;
        AttrTexte(false, u"libelle", p, periode.Libelle, u"", false);
        AttrDomaine(false, u"domaine", p, periode.Domaine, TypeDomaine(), false);
        AttrBooleen(false, u"estcloturee", p, periode.EstCloturee, false, false);
        calendrier.Periode.push_back(std::move(periode));
      }
      FCalendriers.push_back(std::move(calendrier));
    }
    else if (nom == u"DemiPension")
    {
      FDebutDemiPension = EntierOptionnelXMLORVO(e, u"debut");
      FFinDemiPension = EntierOptionnelXMLORVO(e, u"fin");
      if (e.AAttribut(u"joursdemipension"))
      {
        FActivation = true;
        TexteVersTableauJours(e.Attribut(u"joursdemipension"), FJoursConcernesDemiPension);
        AttrBooleen(false, u"repartiton", e, FActivationRepartition, false, false);
        AttrBooleen(false, u"repartitonservicesdp", e, FRepartitionServicesDP, false, false);
        for (TNoeudXML s : e.Enfants())
        {
          const Cardinal numero = EntierBorneXMLORVO(s, u"numero", 0, NombreServicesDemiPension - 1, u"service");
          TypeServiceDemiPension& service = FServices[numero];
          service.FDebutService = EntierOptionnelXMLORVO(s, u"debut");
          service.FFinService = EntierOptionnelXMLORVO(s, u"fin");
          service.FEffectifService = EntierOptionnelXMLORVO(s, u"effectif");
          service.FServiceActif = true;
        }
      }
    }
    else if (nom == u"JourFerie")
    {
      TypeJourFerieXML jour;
      RequisXMLORVO(e, u"debut", [&] { AttrDate(false, u"debut", e, jour.DateDebut, 0, false); });
      RequisXMLORVO(e, u"fin", [&] { AttrDate(false, u"fin", e, jour.DateFin, 0, false); });
      FJoursFeries.push_back(std::move(jour));
    }
    else if (nom == u"InterClasse")
    {
      const Cardinal demiJournee = EntierBorneXMLORVO(e, u"demijournee", 1, 2, u"inter-classe");
      FActiveInterClasse[demiJournee - 1] = true;
      FPlaceInterClasse[demiJournee - 1] = static_cast<Byte>(EntierBorneXMLORVO(e, u"place", 0, 255, u"inter-classe"));
    }
    else if (nom == u"InfoSite")
    {
      const Cardinal n = EntierBorneXMLORVO(e, u"nombres", 0, cNombreMaxSites, u"sites");
      FMaxChangementsProfs = EntierOptionnelXMLORVO(e, u"maxprof");
      FMaxChangementsEleves = EntierOptionnelXMLORVO(e, u"maxeleve");
      const String genre = e.Attribut(u"genreactivation");
      FGenreActivation = genre == u"ToutMoment" ? ToutMoment : genre == u"SurPauses" ? SurPauses : Aucune;
      DimensionnerSites(n);
      for (TNoeudXML s : e.Enfants(u"Site"))
      {
        const Cardinal id = EntierBorneXMLORVO(s, u"id", 1, n, u"site");
        AttrTexte(false, u"nom", s, FNomSite[id - 1], u"", false);
        Integer couleur = 0;
        AttrEntierSigne(false, u"couleur", s, couleur, 0, false);
        FCouleurs[id - 1] = couleur;
      }
      for (TNoeudXML t : e.Enfants(u"Trajet"))
      {
        const Cardinal site1 = EntierBorneXMLORVO(t, u"site1", 1, n, u"trajet");
        const Cardinal site2 = EntierBorneXMLORVO(t, u"site2", 1, n, u"trajet");
        Integer minutes = 0;
        RequisXMLORVO(t, u"duree", [&] { AttrDuree(false, u"duree", t, minutes, 0, false); });
        FHasTrajet[site1 - 1][site2 - 1] = true;
        FTrajetSites[site1 - 1][site2 - 1] = DureeMinutesXMLORVO(minutes);
      }
    }
    else if (nom == u"MatinLibre" || nom == u"ApresMidiLibre")
    {
      const Cardinal jour = EntierRequisXMLORVO(e, u"jour");
      if (jour < NombreJoursSemaine)
        FDemiJoursLibres[(nom == u"MatinLibre" ? 0 : NombreJoursSemaine) + jour] = true;
    }
  }
}

// From a base.

void TInfoBaseXMLORVO::LireBase(TAccesBaseCorrespondance* AIBase)
{
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase);
  if (!acces || !acces->Base())
    throw EInvalidCast(String(RS_InfoBaseSansBaseFen));
  TBaseXiFen& base = *acces->Base();

  const TParametresGrille& grille = *base.ParametresGrille;
  FPlacesParSequence = grille.PlacesParSequence();
  FSequencesParJour = grille.SequencesParJour();
  FDureeSequence = grille.DureeSequence();
  FJoursParSemaine = grille.JoursParSemaine();
  FPremierJourSemaine = grille.PremierJourSemaine();
  FJoursOuvres = grille.JoursOuvres();
  FDemiJoursLibres = grille.JoursLibres();
  const TypeDemiPension& demiPension = grille.DemiPension();
  FActivation = demiPension.FActivation;
  FDebutDemiPension = demiPension.FDebutDemiPension;
  FFinDemiPension = demiPension.FFinDemiPension;
  if (FActivation)
  {
    FActivationRepartition = demiPension.FActivationRepartition;
    FServices = demiPension.FServices;
    FJoursConcernesDemiPension = grille.JoursConcernesDemiPension();
  }
  for (Cardinal k = 0; k < 2; ++k)
  {
    FActiveInterClasse[k] = grille.InterClasse().FActive[k];
    FPlaceInterClasse[k] = grille.InterClasse().FPlace[k];
  }

  const TParametresAnnee& annee = *base.ParametresAnnee;
  FNombreSemaines = annee.NombreSemaines();
  FPremiereDate = annee.PremiereDate();
  FDerniereDate = annee.DerniereDate();
  FDomaineH = annee.DomainesFrequences()[H];
  FDomaineQz1 = annee.DomainesFrequences()[QZ1];
  FDomaineQz2 = annee.DomainesFrequences()[QZ2];

  const TParametresCalculateur& calcul = *base.ParametresCalculateur;
  FTrouQuinzaine = calcul.OptionsCalcul()[TrouQuinzaine];
  FDemiHeureStupide = calcul.OptionsCalcul()[DemiHeureStupide];
  FLimiteMax = calcul.InfosPoids().LimiteMax;
  FLimiteMatin = calcul.InfosPoids().LimiteMatin;
  FLimiteApMidi = calcul.InfosPoids().LimiteApMidi;
  FLimiteJournee = calcul.InfosPoids().LimiteJournee;
  const TypeOptionsCalculQuinzaines quinzaines = calcul.OptionsCalculQuinzaines();
  FMaxHoraireMatiereStrictChaqueQuinzaine = quinzaines.Contient(oqMaxHoraireMatiereStrictChaqueQuinzaine);
  FMaxHoraireProfStrictChaqueQuinzaine = quinzaines.Contient(oqMaxHoraireProfStrictChaqueQuinzaine);
  FMaxHoraireClasseStrictChaqueQuinzaine = quinzaines.Contient(oqMaxHoraireClasseStrictChaqueQuinzaine);
  if (FActivation)
    FRepartitionServicesDP = calcul.RepartitionServicesDP();

  FJoursFeries.clear();
  for (Cardinal numero : base.JourFerie->GetNumerosArticles())
    if (const TypeJourFerie* jour = base.JourFerie->Contenu(numero))
      FJoursFeries.push_back({jour->Ident, jour->DateDebut, jour->DateFin, jour->Libelle});

  FCalendriers.clear();
  const TCardinalDynArray relations = base.RelationAlternancePeriodeCalendrierCalendrier->GetNumerosArticles();
  const Cardinal nombreCalendriers = static_cast<Cardinal>(base.Calendrier->NbArticles());
  for (Cardinal rang = 1; rang <= nombreCalendriers; ++rang)
  {
    const Cardinal numero = base.Calendrier->NumeroCalendrierDeRang(rang);
    const TypeCalendrier* calendrier = base.Calendrier->Contenu(numero);
    if (!calendrier)
      break;
    TypeInfoCalendrier info{calendrier->ModeleCalendrier, calendrier->Libelle, calendrier->Rang, {}};
    TypeEnsembleCardinal vues;
    for (Cardinal r : relations)
    {
      const TypeRelationAlternancePeriodeCalendrierCalendrier* relation =
        base.RelationAlternancePeriodeCalendrierCalendrier->Contenu(r);
      if (!relation || relation->NumeroCalendrier != numero || !vues.Add(relation->NumeroPeriodeCalendrier))
        continue;
      if (const TypePeriodeCalendrier* periode = base.PeriodeCalendrier->Contenu(relation->NumeroPeriodeCalendrier))
        info.Periode.push_back({periode->Libelle, periode->DomainePeriode, periode->EstCloturee});
    }
    FCalendriers.push_back(std::move(info));
  }

  DimensionnerSites(0);
  const TCardinalDynArray sites = base.Site->GetNumerosArticles();
  if (sites.size() > 1)
  {
    const TParametresSite& parametresSite = *base.ParametresSite;
    FMaxChangementsProfs = static_cast<Cardinal>(std::max(parametresSite.MaxChangementsProfs(), 0));
    FMaxChangementsEleves = static_cast<Cardinal>(std::max(parametresSite.MaxChangementsEleves(), 0));
    FGenreActivation = parametresSite.GenreActivation();
    DimensionnerSites(static_cast<Cardinal>(sites.size()));
    for (size_t i = 0; i < sites.size(); ++i)
      if (const TypeSite* site = base.Site->Contenu(sites[i]))
      {
        FNomSite[i] = site->Nom;
        FCouleurs[i] = site->Couleur;
      }
    for (Cardinal t : base.TrajetSite->GetNumerosArticles())
    {
      const TypeTrajetSite* trajet = base.TrajetSite->Contenu(t);
      if (!trajet)
        continue;
      auto a = std::find(sites.begin(), sites.end(), trajet->NumeroSiteA);
      auto b = std::find(sites.begin(), sites.end(), trajet->NumeroSiteB);
      if (a == sites.end() || b == sites.end() || a == b)
        continue;
      // A travel time holds both ways.
      const size_t i = static_cast<size_t>(a - sites.begin());
      const size_t j = static_cast<size_t>(b - sites.begin());
      FHasTrajet[i][j] = FHasTrajet[j][i] = true;
      FTrajetSites[i][j] = FTrajetSites[j][i] = trajet->DureeTrajet;
    }
  }
}

// Comparing.

Boolean TInfoBaseXMLORVO::ComparerParametres(TInfoBaseXML* AInfos)
{
  auto* autre = dynamic_cast<TInfoBaseXMLORVO*>(AInfos);
  if (!autre || autre->ClassType() != ClassType())
    return false;
  if (FJoursOuvres != autre->FJoursOuvres || FPremierJourSemaine != autre->FPremierJourSemaine ||
      FPlacesParSequence != autre->FPlacesParSequence || FSequencesParJour != autre->FSequencesParJour ||
      MinutesDureeXMLORVO(FDureeSequence) != MinutesDureeXMLORVO(autre->FDureeSequence) ||
      FDemiJoursLibres != autre->FDemiJoursLibres || FJoursParSemaine != autre->FJoursParSemaine ||
      FNombreSemaines != autre->FNombreSemaines || std::floor(FPremiereDate) != std::floor(autre->FPremiereDate) ||
      std::floor(FDerniereDate) != std::floor(autre->FDerniereDate))
    return false;

  for (const TypeJourFerieXML& jour : autre->FJoursFeries)
  {
    const Boolean trouve = std::any_of(FJoursFeries.begin(), FJoursFeries.end(), [&](const TypeJourFerieXML& j) {
      return std::floor(j.DateDebut) == std::floor(jour.DateDebut) && std::floor(j.DateFin) == std::floor(jour.DateFin);
    });
    if (!trouve)
      return false;
  }

  if (FActivation != autre->FActivation || FDebutDemiPension != autre->FDebutDemiPension ||
      FFinDemiPension != autre->FFinDemiPension)
    return false;
  if (FActivation)
    for (size_t s = 0; s < FServices.size(); ++s)
    {
      const TypeServiceDemiPension& a = FServices[s];
      const TypeServiceDemiPension& b = autre->FServices[s];
      if (a.FServiceActif != b.FServiceActif)
        return false;
      if (!a.FServiceActif)
        break;
      if (a.FDebutService != b.FDebutService || a.FFinService != b.FFinService ||
          a.FEffectifService != b.FEffectifService)
        return false;
    }

  if (FNomSite.size() != autre->FNomSite.size())
    return false;
  std::vector<size_t> correspondant(FNomSite.size());
  for (size_t i = 0; i < FNomSite.size(); ++i)
  {
    Boolean trouve = false;
    for (size_t k = 0; k < autre->FNomSite.size(); ++k)
      if (autre->FNomSite[k] == FNomSite[i])
      {
        correspondant[i] = k;
        trouve = true;
      }
    if (!trouve)
      return false;
  }
  for (size_t i = 0; i < FNomSite.size(); ++i)
    for (size_t j = 0; j < FNomSite.size(); ++j)
    {
      const Boolean a = FHasTrajet[i][j];
      const Boolean b = autre->FHasTrajet[correspondant[i]][correspondant[j]];
      // Every pair is compared: a row's unset pairs end nothing.
      if (a != b)
        return false;
      if (a && MinutesDureeXMLORVO(FTrajetSites[i][j]) !=
                 MinutesDureeXMLORVO(autre->FTrajetSites[correspondant[i]][correspondant[j]]))
        return false;
    }

  if (FCalendriers.size() != autre->FCalendriers.size())
    return false;
  for (size_t c = 0; c < FCalendriers.size(); ++c)
  {
    const TypeInfoCalendrier& a = FCalendriers[c];
    const TypeInfoCalendrier& b = autre->FCalendriers[c];
    if (a.Modele != b.Modele || a.Libelle != b.Libelle || a.Rang != b.Rang || a.Periode.size() != b.Periode.size())
      return false;
    for (size_t p = 0; p < a.Periode.size(); ++p)
      if (!(a.Periode[p].Domaine == b.Periode[p].Domaine) || a.Periode[p].EstCloturee != b.Periode[p].EstCloturee ||
          a.Periode[p].Libelle != b.Periode[p].Libelle)
        return false;
  }
  return true;
}

Boolean TInfoBaseXMLORVO::CreerBase(TAccesBaseCorrespondance* AIBase, StringView)
{
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase);
  if (!acces || !acces->Base())
    return false;
  TBaseXiFen& base = *acces->Base();

  // The parameter blocks: the grid first, which the others read.
  TParametresGrille& grille = *base.ParametresGrille;
  grille.ModifierPlacesParSequence(FPlacesParSequence);
  grille.ModifierSequencesParJour(FSequencesParJour);
  grille.ModifierDureeSequence(FDureeSequence);
  grille.ModifierPremierJourSemaine(FPremierJourSemaine);
  grille.ModifierJoursOuvres(FJoursOuvres);
  for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
  {
    grille.ModifierJoursLibres(Matin, jour, FDemiJoursLibres[jour]);
    grille.ModifierJoursLibres(ApresMidi, jour, FDemiJoursLibres[NombreJoursSemaine + jour]);
  }
  grille.ModifierDemiPensionDebutFin(FDebutDemiPension, FFinDemiPension);
  grille.ModifierDemiPensionActivations(FActivation, FActivationRepartition);
  if (FActivation)
  {
    for (Integer s = 0; s < static_cast<Integer>(FServices.size()); ++s)
    {
      grille.ModifierDemiPensionServiceActif(s, FServices[s].FServiceActif);
      if (!FServices[s].FServiceActif)
        continue;
      grille.ModifierDemiPensionServiceDebutFin(s, FServices[s].FDebutService, FServices[s].FFinService);
      grille.ModifierDemiPensionServiceEffectif(s, FServices[s].FEffectifService);
    }
    for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
      grille.ModifierJoursConcernesDemiPension(jour, FJoursConcernesDemiPension[jour]);
  }
  else
    // The new base's default week may open days the school does not: they
    // are no half-board days.
    for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
      if (!FJoursOuvres[jour] && grille.JoursConcernesDemiPension()[static_cast<std::size_t>(jour)])
        grille.ModifierJoursConcernesDemiPension(jour, false);
  for (Cardinal k = 0; k < 2; ++k)
  {
    const TypeInterClasseDemiJournee demi = k == 0 ? icMatin : icApresMidi;
    grille.ModifierInterClasseActive(demi, FActiveInterClasse[k]);
    if (FActiveInterClasse[k])
      grille.ModifierInterClassePlace(demi, FPlaceInterClasse[k]);
  }

  TParametresAnnee& annee = *base.ParametresAnnee;
  annee.ModifierPremiereEtDerniereDate(FPremiereDate, FDerniereDate, true);
  annee.ModifierNombreSemaines(FNombreSemaines);
  annee.ModifierDomainesFrequences(H, FDomaineH);
  annee.ModifierDomainesFrequences(QZ1, FDomaineQz1);
  annee.ModifierDomainesFrequences(QZ2, FDomaineQz2);

  TParametresCalculateur& calcul = *base.ParametresCalculateur;
  calcul.ModifierOptionCalcul(TrouQuinzaine, FTrouQuinzaine);
  calcul.ModifierOptionCalcul(DemiHeureStupide, FDemiHeureStupide);
  calcul.ModifierInfosPoids(FLimiteMax, FLimiteMatin, FLimiteJournee, FLimiteApMidi);
  TypeOptionsCalculQuinzaines quinzaines = calcul.OptionsCalculQuinzaines();
  auto quinzaine = [&quinzaines](TypeOptionCalculQuinzaines AOption, Boolean AValeur) {
    if (AValeur)
      quinzaines.Inclure(AOption);
    else
      quinzaines.Exclure(AOption);
  };
  quinzaine(oqMaxHoraireMatiereStrictChaqueQuinzaine, FMaxHoraireMatiereStrictChaqueQuinzaine);
  quinzaine(oqMaxHoraireProfStrictChaqueQuinzaine, FMaxHoraireProfStrictChaqueQuinzaine);
  quinzaine(oqMaxHoraireClasseStrictChaqueQuinzaine, FMaxHoraireClasseStrictChaqueQuinzaine);
  calcul.ModifierOptionsCalculQuinzaines(quinzaines);
  if (FActivation)
    calcul.ModifierRepartitionServicesDP(FRepartitionServicesDP);

  // The articles, in one transaction: a refusal leaves the tables as they were.
  AIBase->DebuterEcriture();
  try
  {
    for (const TypeJourFerieXML& jour : FJoursFeries)
    {
      TypeJourFerie ferie = base.JourFerie->ContenuParDefaut();
      ferie.DateDebut = jour.DateDebut;
      ferie.DateFin = jour.DateFin;
      ferie.Libelle = jour.Libelle;
      base.JourFerie->Creer(ferie);
    }

    for (const TypeInfoCalendrier& info : FCalendriers)
    {
      TypeCalendrier calendrier = base.Calendrier->ContenuParDefaut();
      calendrier.Libelle = info.Libelle;
      calendrier.ModeleCalendrier = info.Modele;
      calendrier.Rang = info.Rang;
      const Cardinal numero = base.Calendrier->Creer(calendrier);
      SetNumeroCalendrier(info.Rang, numero);
      for (const TypeInfoPeriode& p : info.Periode)
      {
        TypePeriodeCalendrier periode = base.PeriodeCalendrier->ContenuParDefaut();
        periode.Libelle = p.Libelle;
        periode.DomainePeriode = p.Domaine;
        periode.EstCloturee = p.EstCloturee;
        TypeRelationAlternancePeriodeCalendrierCalendrier relation =
          base.RelationAlternancePeriodeCalendrierCalendrier->ContenuParDefaut();
        relation.NumeroPeriodeCalendrier = base.PeriodeCalendrier->Creer(periode);
        relation.NumeroCalendrier = numero;
        base.RelationAlternancePeriodeCalendrierCalendrier->Creer(relation);
      }
    }

    if (!FNomSite.empty())
    {
      TParametresSite& parametresSite = *base.ParametresSite;
      parametresSite.ModifierMaxChangementsProfs(static_cast<Integer>(FMaxChangementsProfs));
      parametresSite.ModifierMaxChangementsEleves(static_cast<Integer>(FMaxChangementsEleves));
      parametresSite.ModifierGenreActivation(FGenreActivation);
    }
    std::vector<Cardinal> sites(FNomSite.size(), 0);
    for (size_t i = 0; i < FNomSite.size(); ++i)
    {
      // The first site of the document is the base's principal site.
      const Cardinal principal = i == 0 ? base.Site->SitePrincipal() : 0;
      TypeSite site = principal != 0 ? TypeSite{} : base.Site->ContenuParDefaut();
      if (principal != 0)
        base.Site->LireArticle(principal, site);
      site.Nom = FNomSite[i];
      site.Couleur = i < FCouleurs.size() ? FCouleurs[i] : 0;
      if (principal != 0)
        base.Site->Modifier(principal, site);
      sites[i] = principal != 0 ? principal : base.Site->Creer(site);
      SetNumeroSite(static_cast<Cardinal>(i + 1), sites[i]);
    }
    for (size_t i = 0; i < sites.size(); ++i)
      for (size_t j = i + 1; j < sites.size(); ++j)
      {
        const Boolean aller = i < FHasTrajet.size() && j < FHasTrajet[i].size() && FHasTrajet[i][j];
        const Boolean retour = j < FHasTrajet.size() && i < FHasTrajet[j].size() && FHasTrajet[j][i];
        if (!aller && !retour)
          continue;
        TypeTrajetSite trajet = base.TrajetSite->ContenuParDefaut();
        trajet.NumeroSiteA = sites[i];
        trajet.NumeroSiteB = sites[j];
        trajet.DureeTrajet = aller ? FTrajetSites[i][j] : FTrajetSites[j][i];
        base.TrajetSite->Creer(trajet);
      }
  }
  catch (...)
  {
    AIBase->AnnulerEcriture();
    throw;
  }
  AIBase->ValiderEcriture();
  return true;
}
