cat ../elsewhere.txt
ls
