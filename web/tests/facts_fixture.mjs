// Facts as the module gives them, for the pure modules' tests (which run without it): the
// real values, so the words expected are the page's words. page_test checks that the module's
// facts are these.
export const Facts = {
  recordBytes: 6264,
  provinceCount: 67,
  firstYear: 1551,
  maxTurns: 288,
  mapColumns: 11,
  mapRows: 13,
  keys: { next: 32, previous: 8, play: 112 },
  palette: { blue: 1, yellow: 14, white: 15 },
  colorWords: { blue: ['青', 'blue'], yellow: ['黄', 'yellow'], white: ['白', 'white'] },
  seasons: { ja: ['春', '夏', '秋', '冬'], en: ['spring', 'summer', 'autumn', 'winter'] },
};
// Every turn's date as the module words it (page_test holds these to the module's own).
Facts.dates = Array.from({ length: Facts.maxTurns }, (_, i) => {
  const year = Facts.firstYear + Math.floor(i / 4);
  return [`${year}年 ${Facts.seasons.ja[i % 4]}`, `${Facts.seasons.en[i % 4]} ${year}`];
});
