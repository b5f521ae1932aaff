#include "datamodel/stored/parameters/NetParametresFen_Libelle.h"

#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/parameters/ParametresLibelle.h"
#include "foundation/runtime/Flux.h"

#include <cstring>

TNetParametresLibelle::TNetParametresLibelle(const TypeContexteNetParametres& AContexte,
                                             const TypeBlocsParametresFen& ABlocs, TParametresLibelle* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"LIBL", ABloc), FParametres(ABloc)
{
}

namespace {
// A count read from the file, checked against the bytes left before it is
// used as a bound.
Integer NombreLibellesVerifie(IFormatterTypesSimples& F, Integer ANombre, Integer ATailleMinimale)
{
  TStream* flux = F.GetFlux();
  if (ANombre < 0 || (flux && static_cast<Int64>(ANombre) * ATailleMinimale > flux->GetSize() - flux->GetPosition()))
    VerifierLecture(-1);
  return ANombre;
}
} // namespace

void TNetParametresLibelle::EcrireValeurs(IFormatterTypesSimples& F)
{
  const TParametresLibelle& bloc = *FParametres;
  EcrireStocke(F, bloc.LibelleSemaineA());
  EcrireStocke(F, bloc.LibelleSemaineB());
  EcrireCanary(F);
  const Cardinal nombre = Blocs().Grille ? Blocs().Grille->PlacesParJour() + 1
                                         : static_cast<Cardinal>(bloc.LibellesHoraires()[0].size());
  EcrireStocke(F, static_cast<Integer>(nombre));
  for (const TypeLibellesHoraire& libelles : bloc.LibellesHoraires())
    for (Cardinal place = 0; place < nombre; ++place)
    {
      const TypeInfosLibelleHoraire infos = place < libelles.size() ? libelles[place] : TypeInfosLibelleHoraire{};
      EcrireStocke(F, infos.Heure);
      EcrireStocke(F, infos.AffichageHeure[Ecran]);
      EcrireStocke(F, infos.AffichageHeure[Imprimante]);
    }
  EcrireCanary(F);
  // As many as the reader expects, the grid's sequences, even when the grid
  // changed and this block was not re-sized yet: else the whole section
  // could not be read back.
  const std::size_t sequences = Blocs().Grille ? Blocs().Grille->SequencesParJour() : bloc.Sequences().size();
  for (std::size_t i = 0; i < sequences; ++i)
  {
    const TypeSequence sequence = i < bloc.Sequences().size() ? bloc.Sequences()[i] : TypeSequence{};
    EcrireStocke(F, sequence.StrSequence);
    EcrireStocke(F, sequence.AffichageSequence[Ecran]);
    EcrireStocke(F, sequence.AffichageSequence[Imprimante]);
  }
  EcrireCanary(F);
}

void TNetParametresLibelle::LireValeurs(IFormatterTypesSimples& F)
{
  TParametresLibelle& bloc = *FParametres;
  if (Produit() == pbDalmire && Avant({20}))
  {
    LireAncienDalmire(F);
    return;
  }
  bloc.ModifierLibelleSemaineA(LireStocke<String>(F));
  bloc.ModifierLibelleSemaineB(LireStocke<String>(F));
  LireCanary(F);
  const Integer nombre = NombreLibellesVerifie(F, LireStocke<Integer>(F), 2 * 10);
  bloc.InitialiserLibellesHoraires();
  for (TypePositionPlage position : {H_Debut, H_Fin})
    for (Integer place = 0; place < nombre; ++place)
    {
      const TDateTime heure = LireStocke<Double>(F);
      const Boolean ecran = LireBooleen(F);
      const Boolean imprimante = LireBooleen(F);
      // Labels past the grid's places are read and dropped.
      if (static_cast<std::size_t>(place) >= bloc.LibellesHoraires()[position].size())
        continue;
      bloc.ModifierHeureLibelleHoraire(position, static_cast<Cardinal>(place), heure);
      bloc.ModifierAfficherHeureLibelleHoraire(position, static_cast<Cardinal>(place), Ecran, ecran);
      bloc.ModifierAfficherHeureLibelleHoraire(position, static_cast<Cardinal>(place), Imprimante, imprimante);
    }
  if (Produit() == pbORVO && Avant({16, 0, 2}))
  {
    LireCanary(F);
    for (Integer i = 0; i < 7; ++i)
      LireStocke<String>(F);
  }
  LireCanary(F);
  const Cardinal sequencesParJour = Blocs().Grille ? Blocs().Grille->SequencesParJour()
                                                   : static_cast<Cardinal>(bloc.Sequences().size());
  TSequenceDynArray sequences(sequencesParJour);
  for (TypeSequence& sequence : sequences)
  {
    LireStocke(F, sequence.StrSequence);
    sequence.AffichageSequence[Ecran] = LireBooleen(F);
    sequence.AffichageSequence[Imprimante] = LireBooleen(F);
  }
  LireCanary(F);
  if (sequences != bloc.Sequences())
    bloc.AffecterSequences(sequences);
}

// The grades product before 20: two raw tables of 32-byte hour records.
void TNetParametresLibelle::LireAncienDalmire(IFormatterTypesSimples& F)
{
  TParametresLibelle& bloc = *FParametres;
  bloc.InitialiserParDefaut();
  const std::size_t nombre = bloc.LibellesHoraires()[0].size();
  for (TypePositionPlage position : {H_Debut, H_Fin})
    for (std::size_t place = 0; place < nombre; ++place)
    {
      const std::vector<Byte> octets = LireOctetsBruts(F, 32);
      TDateTime heure;
      std::memcpy(&heure, octets.data() + 16, sizeof(heure));
      bloc.ModifierHeureLibelleHoraire(position, static_cast<Cardinal>(place), heure);
      bloc.ModifierAfficherHeureLibelleHoraire(position, static_cast<Cardinal>(place), Ecran, octets[24] != 0);
      bloc.ModifierAfficherHeureLibelleHoraire(position, static_cast<Cardinal>(place), Imprimante, octets[25] != 0);
    }
}

Boolean TNetParametresLibelle::LireAncienNomsQuinzaines(IFormatterTypesSimples& F)
{
  String semaineA;
  String semaineB;
  if (!EssayerLireChaine(F, semaineA) || !EssayerLireChaine(F, semaineB))
    return false;
  FParametres->ModifierLibelleSemaineA(semaineA);
  FParametres->ModifierLibelleSemaineB(semaineB);
  return true;
}

Boolean TNetParametresLibelle::LireAncienTextes(IFormatterTypesSimples& F, Integer ANombre)
{
  String texte;
  for (Integer i = 0; i < ANombre; ++i)
    if (!EssayerLireChaine(F, texte))
      return false;
  return true;
}
